/*
 * Checks that save groups and single records can be read from and written to the binary format
 * that .NET serialisers use. Fixture streams are decoded, compared with a JSON account of the same
 * data, encoded and decoded again, and the names inside the two streams are compared. Other tests
 * write small streams by hand through the writer, to try absent or unknown members and damaged
 * input. In the damaged cases the conversion must fail and leave a reason in the error text.
 */
#include "core/nrbf/Nrbf.h"
#include "data/save/SaveRecords.h"
#include "support/SaveFixtures.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <iterator>
#include <regex>
#include <set>

using testing::HasSubstr;

namespace {

using Json = nlohmann::ordered_json;

/// A stored value as the fixtures' JSON writes it.
template <class T>
Json ToJson(const T& value)
{
    // Asked before the type is looked at, because a list or text that is none must become null and
    // not an empty value.
    if constexpr (requires { value.IsNone(); }) {
        if (value.IsNone())
            return nullptr;
    }
    // The order of the branches matters: a type takes the first one that fits, so texts and maps
    // must be picked out before the general range branch.
    if constexpr (std::is_same_v<T, BigInteger>) {
        return value.ToString();
    } else if constexpr (std::is_same_v<T, DateTime>) {
        return {{"ticks", std::to_string(value.Ticks())}, {"kind", value.Kind()}};
    } else if constexpr (std::is_same_v<T, SavedString>) {
        return std::string(value);
    } else if constexpr (requires { typename T::element_type; }) {
        // A record is held by a pointer. A null pointer leaves `record` untouched, and an
        // untouched Json is null.
        Json record;
        if (value)
            value->VisitFields(
                [&](std::string_view name, const auto& field) { record[std::string(name)] = ToJson(field); });
        return record;
    } else if constexpr (requires { typename T::KeyType; }) {
        Json entries = Json::object();
        for (const auto& [key, entry] : value)
            entries[std::to_string(static_cast<int>(key))] = ToJson(entry);
        // A map keyed by an enum is wrapped in an object, one keyed by a number is not. Key 3 with
        // true gives {"Raw": {"3": true}} for the first and {"3": true} for the second.
        return std::is_enum_v<typename T::KeyType> ? Json{{"Raw", entries}} : entries;
    } else if constexpr (std::ranges::range<T>) {
        Json list = Json::array();
        for (const auto& element : value)
            list.push_back(ToJson(element));
        return list;
    } else {
        // What is left goes to the JSON library as it is, which turns an enum into its number.
        return value;
    }
}

/// Every class, library and member name in a stream, and every longer text.
std::set<std::string> NamesIn(const Bytes& stream)
{
    std::set<std::string> names;
    const std::string text(stream.begin(), stream.end());
    // A match begins with one of the listed prefixes and may take in a generic type's arguments in
    // double brackets or a library's version tail. The tails are matched lazily, so that they end
    // at the first closing mark and do not swallow the names after it.
    const std::regex name(
        R"((System\.|Custom_|DataSave|UserEnvironment|Cloverfold|m_)[\w.`]*(\[\[[ -~]*?\]\](\[\])?|, Version[ -~]*?(null|e089))?)");
    for (std::sregex_iterator found(text.begin(), text.end(), name), end; found != end; ++found)
        names.insert(found->str());
    return names;
}

/// Fields that the game's records gained after the fixtures were written. The fixtures lack them, so they read as none.
const std::set<std::string> AddedFields{"m_listGrantedTransaction", "m_latestSeenTime"};

/// The record without the added fields that the fixture lacks.
Json WithoutAddedFields(Json record, const Json& expected)
{
    // A field that the fixture does have stays in and is compared. The fields are looked for in
    // the outermost record, not in records nested inside it.
    for (const std::string& field : AddedFields)
        if (record.is_object() && record.contains(field) && !expected.contains(field))
            record.erase(field);
    return record;
}

// Makes two rounds. The first decodes the fixture's stream, the second decodes what the first
// round encoded, and both must equal the same JSON. A fault in writing therefore shows up in the
// second round, and `writer` in the message tells which stream was being read.
template <class Group>
void ExpectToMatchFixture(const std::string& fixture)
{
    const Json expected = Json::parse(ReadSaveFixture(fixture + ".json"));
    const Bytes theirs = SaveFixtureStream(fixture);
    Bytes stream = theirs;
    for (const char* writer : {"the independent serialiser", "the game"}) {
        std::string error;
        std::optional<Group> group = Group::Decode(stream, error);
        ASSERT_TRUE(group) << writer << ": " << error;
        // Moves through the JSON in step with VisitFields. This relies on ordered_json keeping the
        // file's order, and on the fixture listing the roots in the order in which the group
        // visits them.
        auto entry = expected.begin();
        group->VisitFields([&](std::string_view, const auto& root) {
            EXPECT_EQ(WithoutAddedFields(ToJson(root), entry.value()), entry.value()) << writer << ": " << entry.key();
            ++entry;
        });
        stream = group->Encode();
    }
    // `stream` now holds the second round's encoding, so the names compared are those this code
    // writes. A set ignores how often and where a name occurs, and its sorted order is what
    // set_difference requires.
    const std::set<std::string> ours = NamesIn(stream);
    const std::set<std::string> written = NamesIn(theirs);
    std::set<std::string> missing;
    std::ranges::set_difference(written, ours, std::inserter(missing, missing.end()));
    EXPECT_EQ(missing, std::set<std::string>{});
    std::set<std::string> added;
    std::ranges::set_difference(ours, written, std::inserter(added, added.end()));
    // Extra names are allowed for the added fields and for the type of a list of texts. Another
    // extra name fails here.
    for (const std::string& name : added)
        EXPECT_TRUE(AddedFields.contains(name) || name.starts_with("System.Collections.Generic.List`1[[System.String"))
            << name;
}

TEST(SaveFormat, ReadsAndWritesTheGlobalGroupOfAnIndependentSerialiser)
{
    ExpectToMatchFixture<GlobalSaveGroup>("save-global");
}

TEST(SaveFormat, ReadsAndWritesTheLocalGroupOfAnIndependentSerialiser)
{
    ExpectToMatchFixture<LocalSaveGroup>("save-local");
}

/// A stream whose root record is written by hand.
Bytes Stream(const std::function<void(NrbfWriter&, int id)>& root)
{
    NrbfWriter writer;
    // The writer supplies the id for the root record, and the callback writes the root under it.
    return writer.WriteStream([&](int id) { root(writer, id); });
}

TEST(SaveFormat, AnAbsentMemberIsZeroAndAnUnknownOneIsSkipped)
{
    using User = std::shared_ptr<DataSaveUserInfo>;
    const NrbfClass older(NrbfCodec<User>::Type(),
                          {{"m_retired", NrbfCodec<float>::Type()}, {"m_gem", NrbfCodec<int>::Type()}});
    const Bytes stream = Stream([&](NrbfWriter& writer, int id) {
        // Values carry no names, so they must follow in the order in which the class lists its
        // members: 1.5 for m_retired, then 12 for m_gem.
        writer.BeginObject(id, older);
        NrbfCodec<float>::Write(writer, 1.5f);
        NrbfCodec<int>::Write(writer, 12);
    });

    std::string error;
    const User user = Nrbf::ConvertToObject<User>(stream, error).value();
    EXPECT_EQ(user->m_gem, 12);
    EXPECT_EQ(user->m_productionPoint, 0);
    EXPECT_TRUE(user->m_lastPauseTime.IsZero());
    EXPECT_TRUE(user->m_listProduct.IsNone());
    EXPECT_EQ(user->m_TotalUsedItemBoost, nullptr);

    using Farm = std::shared_ptr<DataSaveMap>;
    const NrbfClass olderFarm(NrbfCodec<Farm>::Type(), {{"m_index", NrbfCodec<int>::Type()}});
    const Farm farm = Nrbf::ConvertToObject<Farm>(Stream([&](NrbfWriter& writer, int id) {
                                                      writer.BeginObject(id, olderFarm);
                                                      NrbfCodec<int>::Write(writer, 3);
                                                  }),
                                                  error)
                          .value();
    EXPECT_EQ(farm->m_index, 3);
    EXPECT_EQ(farm->m_gold, 0) << "an absent amount";
}

TEST(SaveFormat, AMapStoresItsChangesAndBucketsAndHasPairsOnceItHeldAnEntry)
{
    using Map = EnumDictionary<OpenContentType, bool>;
    const auto again = [](const Map& map) {
        std::string error;
        return Nrbf::ConvertToObject<Map>(Nrbf::ConvertToBytes(map), error).value();
    };
    // Looks for the member's name in the raw bytes, since a map that was read back would not show
    // whether the member had been written.
    const auto hasPairs = [](const Map& map) {
        const Bytes bytes = Nrbf::ConvertToBytes(map);
        return std::ranges::search(bytes, std::string_view("KeyValuePairs")).begin() != bytes.end();
    };
    Map map;
    EXPECT_FALSE(hasPairs(map));
    for (int content = 0; content < 4; ++content)
        map.Add(static_cast<OpenContentType>(content), true);
    map.Clear();
    // Emptied, but it has held entries.
    EXPECT_TRUE(hasPairs(map));
    const Map read = again(map);
    // Four additions and one clearing make five changes. A .NET dictionary starts with 3 buckets
    // and grows to 7 at the fourth entry, which is why four are added. Both numbers must last
    // through the clearing and the round trip, though no entry is left.
    EXPECT_EQ(std::pair(read.GetVersion(), read.GetHashSize()), std::pair(5, 7));
    EXPECT_TRUE(read.IsEmpty());
}

TEST(SaveFormat, AnUnknownEntrySurvivesASave)
{
    GlobalSaveGroup group;
    group.entries["TQ_DN_FROMTHEFUTURE"] = {1, 2, 3};
    std::string error;
    // The key is unknown to the group, so its bytes have to be carried through as they are.
    // Encoding what was decoded shows that they are written again and not just read.
    const Bytes again = GlobalSaveGroup::Decode(group.Encode(), error).value().Encode();
    EXPECT_EQ(GlobalSaveGroup::Decode(again, error).value().entries.Get("TQ_DN_FROMTHEFUTURE"), (Bytes{1, 2, 3}));
}

TEST(SaveFormat, AnAmountThatFitsAnIntIsWrittenAsItsSignAlone)
{
    // As the other serialiser writes it: its readers take `_bits` only for what an int cannot hold.
    const auto size = [](const BigInteger& amount) {
        auto farm = std::make_shared<DataSaveMap>();
        farm->m_gold = amount;
        return Nrbf::ConvertToBytes(RecordList<DataSaveMap>{farm}).size();
    };
    const BigInteger most = std::numeric_limits<int>::max();
    // Sizes are compared with that of a zero amount: an equal size means that no extra digits were
    // stored.
    EXPECT_EQ(size(most), size(0));
    EXPECT_EQ(size(-most), size(0));
    EXPECT_GT(size(most + 1), size(0));
    // This is -2147483648, which an int can hold. It still takes the longer form, as in .NET,
    // where the least int is kept in `_bits` too.
    EXPECT_GT(size(-most - 1), size(0));
}

TEST(SaveFormat, TextsOfEveryLengthReadBackAsTheyWere)
{
    // A text's length is written seven bits a byte: these take one to three bytes, and lie on either side of each step.
    for (const std::size_t length : {0, 1, 127, 128, 129, 255, 256, 16'383, 16'384, 100'000}) {
        auto dog = std::make_shared<DataSaveSheepdog>();
        dog->m_name = std::string(length, 'w');
        std::string error;
        const auto read = Nrbf::ConvertToObject<RecordList<DataSaveSheepdog>>(
            Nrbf::ConvertToBytes(RecordList<DataSaveSheepdog>{dog}), error);
        ASSERT_TRUE(read) << length << ": " << error;
        EXPECT_EQ(std::string(read->front()->m_name), std::string(length, 'w')) << length;
    }
}

TEST(SaveFormat, HostileStreamsAreRefusedWithAReason)
{
    using Dogs = RecordList<DataSaveSheepdog>;
    const NrbfType dogType = NrbfCodec<Dogs::value_type>::Type();
    const NrbfClass chain(dogType, {{"next", dogType}});
    // Writes a list of `size` elements by hand: the object, its array, the elements, then the
    // count and a zero. The elements come from the callback, so a case can put something wrong in
    // an otherwise well-formed list.
    const auto listOf = [&](int size, const std::function<void(NrbfWriter&, int)>& writeElement) {
        return Stream([&](NrbfWriter& writer, int id) {
            writer.BeginObject(id, NrbfCodec<Dogs>::Class());
            writer.BeginArray(-1000, dogType, size);
            for (int position = 0; position < size; ++position)
                writeElement(writer, position);
            NrbfCodec<int>::Write(writer, size);
            NrbfCodec<int>::Write(writer, 0);
        });
    };
    // Writes a bare reference record. The id is not checked here, so it may name an object that
    // does not exist, such as 77.
    const auto referTo = [](NrbfWriter& writer, int id) {
        writer.WriteBytes(Bytes{static_cast<std::uint8_t>(NrbfRecord::MemberReference)});
        NrbfCodec<int>::Write(writer, id);
    };
    const NrbfClass named(dogType, {{"m_name", NrbfCodec<std::string>::Type()}});
    const NrbfClass numberAndName(dogType,
                                  {{"m_id", NrbfCodec<int>::Type()}, {"m_name", NrbfCodec<std::string>::Type()}});
    // The first element is a dog with a name of 10,000 letters, the others refer back to it. With
    // 1000 elements a stream of some ten thousand bytes stands for ten million letters, and the
    // reader must refuse such growth.
    const auto oneLongNameManyTimes = [&](NrbfWriter& writer, int position) {
        if (position > 0)
            return referTo(writer, -2000);
        writer.BeginObject(-2000, named);
        writer.WriteString(std::string(10'000, 'w'));
    };

    // The text beside each stream is a part of the error expected for it. The array of
    // 2,000,000,000 states a length without bringing any elements, so it has to be refused on the
    // length.
    const std::pair<Bytes, const char*> cases[] = {
        {{}, "ends too soon"},
        {Nrbf::ConvertToBytes(RecordList<DataSaveArt>()), "another class"},
        {Nrbf::ConvertToBytes(Dogs{nullptr}), "hole"},
        {listOf(1, [&](NrbfWriter& writer, int) { referTo(writer, 77); }), "leads nowhere"},
        {listOf(1, [&](NrbfWriter& writer, int) { referTo(writer, 1); }), "another class"},
        {listOf(1000, oneLongNameManyTimes), "far more"},
        {listOf(2,
                [](NrbfWriter& writer, int position) {
                    // A null, then a run of two where one is left.
                    if (position == 0)
                        writer.WriteBytes(Bytes{static_cast<std::uint8_t>(NrbfRecord::ObjectNull)});
                    else
                        writer.WriteBytes(Bytes{static_cast<std::uint8_t>(NrbfRecord::ObjectNullMultiple256), 2});
                }),
         "a run of nulls is too long"},
        {listOf(1,
                [](NrbfWriter& writer, int) {
                    // A decimal, which the game never writes and whose length the format does not fix.
                    writer.WriteBytes(Bytes{static_cast<std::uint8_t>(NrbfRecord::MemberPrimitiveTyped), 5});
                }),
         "a primitive type is unknown"},
        {listOf(1,
                [&](NrbfWriter& writer, int) {
                    // A number, then a run of two where one member is left.
                    writer.BeginObject(-2000, numberAndName);
                    NrbfCodec<int>::Write(writer, 5);
                    writer.WriteBytes(Bytes{static_cast<std::uint8_t>(NrbfRecord::ObjectNullMultiple256), 2});
                }),
         "a run of nulls is too long"},
        {Stream([&](NrbfWriter& writer, int id) { writer.BeginArray(id, dogType, 2'000'000'000); }), "far more"},
        {Stream([&](NrbfWriter& writer, int) {
             // The class has itself as its one member, so each value opens another inside it and
             // none is finished. The reader must stop at a depth limit and not follow all 100,000
             // levels.
             for (int depth = 0; depth < 100'000; ++depth)
                 writer.BeginValue(chain);
         }),
         "nested too deeply"},
    };
    for (const auto& [stream, reason] : cases) {
        // Fresh for each stream, so that a reason left by the case before cannot satisfy the
        // check.
        std::string error;
        EXPECT_FALSE(Nrbf::ConvertToObject<Dogs>(stream, error)) << reason;
        EXPECT_THAT(error, HasSubstr(reason));
    }
}

} // namespace
