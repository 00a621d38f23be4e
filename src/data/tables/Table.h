#pragma once

#include "core/UtilJson.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

/// The folder of every table file.
inline constexpr std::string_view TableFolder = "Data";

/// The rows of one table file, in file order, with lookups that never leave the table.
/// A pointer answer may be null. A reference answer is for a row that must exist: when it does not, the lookup logs
/// an error and gives a stand-in, so that the game goes on.
template <class Row>
class Table {
public:
    Table() = default;
    explicit Table(std::string path) : m_path(std::move(path)) {}

    /// A table that is missing, malformed, leaves a field without a value or has fewer rows than `leastRows` is
    /// logged, with its file, row and field, and leaves the rows as they were.
    [[nodiscard]] bool Load(std::string path, int leastRows = 0)
    {
        std::optional<std::vector<Row>> rows = UtilJson::LoadJsonFile<Row>(TableFolder, path, RowCheck::Complete);
        if (!rows || !HasEnoughRows(path, std::ssize(*rows), leastRows))
            return false;
        m_path = std::move(path);
        m_rows = std::move(*rows);
        return true;
    }

    /// Load, for a table in which no two rows may share an index.
    [[nodiscard]] bool LoadKeyed(std::string path, int leastRows = 0)
    {
        return Load(std::move(path), leastRows) && HasUniqueIndexes();
    }

    void Add(Row row) { m_rows.push_back(std::move(row)); }

    const std::string& GetPath() const { return m_path; }
    const std::vector<Row>& GetRows() const { return m_rows; }
    int GetCount() const { return static_cast<int>(m_rows.size()); }
    auto begin() const { return m_rows.begin(); }
    auto end() const { return m_rows.end(); }

    const Row* TryAt(int position) const
    {
        return position >= 0 && position < GetCount() ? &m_rows[position] : nullptr;
    }

    /// The stand-in is the nearest row, so that nothing becomes free by mistake.
    const Row& At(int position) const
    {
        if (const Row* row = TryAt(position))
            return *row;
        Log::Error("Table {} has no row at position {}", m_path, position);
        return m_rows.empty() ? GetEmptyRow() : m_rows[std::clamp(position, 0, GetCount() - 1)];
    }

    /// The first row whose field has that value.
    template <class Field, class Value>
    const Row* Find(Field field, const Value& value) const
    {
        const auto found = std::ranges::find(m_rows, value, field);
        return found != m_rows.end() ? &*found : nullptr;
    }

    const Row* FindIndex(int index) const { return Find(&Row::index, index); }

    const Row& WithIndex(int index) const
    {
        if (const Row* row = FindIndex(index))
            return *row;
        Log::Error("Table {} has no row with index {}", m_path, index);
        return GetEmptyRow();
    }

    /// A random row, each with the chance that its weight gives it; none when no row has a weight above 0.
    template <class Weight>
    const Row* TryDraw(Weight weigh) const
    {
        std::vector<int> weights;
        for (const Row& row : m_rows)
            weights.push_back(std::invoke(weigh, row));
        const std::optional<std::size_t> position = Random::WeightedIndex(weights);
        return position ? &m_rows[*position] : nullptr;
    }

    template <class Weight>
    const Row& Draw(Weight weigh) const
    {
        if (const Row* row = TryDraw(weigh))
            return *row;
        Log::Error("Table {} has no row to draw", m_path);
        return GetEmptyRow();
    }

    const Row& Draw() const
    {
        return Draw([](const Row&) { return 1; });
    }

    /// `what` names the rows counted, when they are not the whole table.
    static bool HasEnoughRows(std::string_view path, std::ptrdiff_t count, int leastRows, std::string_view what = "")
    {
        if (count >= leastRows)
            return true;
        Log::Error("Table {}/{} has {} rows{}, and the game needs at least {}: add the missing rows, or restore the "
                   "file as shipped",
                   TableFolder, path, count, what, leastRows);
        return false;
    }

private:
    static const Row& GetEmptyRow()
    {
        static const Row empty{};
        return empty;
    }

    bool HasUniqueIndexes() const
    {
        std::set<int> seen;
        for (const Row& row : m_rows) {
            if (!seen.insert(row.index).second) {
                Log::Error("Table {}, row {}: index {} is used twice", m_path, seen.size() + 1, row.index);
                return false;
            }
        }
        return true;
    }

    std::string m_path;
    std::vector<Row> m_rows;
};

/// How many rows the game reads for each key from 0 up to `keys`, which the field `name` holds.
struct RowsForEach {
    std::string_view name;
    int keys = 0;
    int leastRows = 0;
};

/// A table file whose rows are split by one field, such as the farm, into tables of their own.
template <class Row, class Key = int>
class GroupedTable {
public:
    [[nodiscard]] bool Load(const std::string& path, Key Row::*field, RowsForEach need = {})
    {
        Table<Row> all;
        if (!all.Load(path))
            return false;
        std::map<Key, int> counts;
        for (const Row& row : all)
            ++counts[row.*field];
        for (int key = 0; key < need.keys; ++key) {
            if (!Table<Row>::HasEnoughRows(path, counts[Key(key)], need.leastRows,
                                           fmt::format(" with {} {}", need.name, key)))
                return false;
        }
        m_groups.clear();
        m_noRows = Table<Row>(path);
        for (const Row& row : all)
            m_groups.try_emplace(row.*field, path).first->second.Add(row);
        return true;
    }

    /// An empty table for a key that no row has.
    const Table<Row>& Of(Key key) const
    {
        const auto found = m_groups.find(key);
        return found != m_groups.end() ? found->second : m_noRows;
    }

private:
    std::map<Key, Table<Row>> m_groups;
    Table<Row> m_noRows;
};
