/*
 * Turns types, enum values and indices into resource paths and loads what lies there. Typed
 * templates pass through LoadByType, which picks the path, and their callers then check that the
 * wanted component is on the instance, discarding it otherwise. Animations take their file name
 * from the enum value's name. Most pictures are a pattern filled in by LoadSprite and end in
 * LoadIcon, which reports a miss. The paths are a contract with the asset folders, so a changed
 * pattern or a renamed enumerator needs its files to follow.
 */
#include "shell/resources/ResourceLoader.h"

#include <optional>

#include "data/save/SaveEnums.h"
#include "data/tables/TableEnums.h"
#include "engine/animation/Animator.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/TypeName.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Templates.h"
#include "shell/screens/BaseUI.h"

#include <array>

namespace {

// The caller builds `usual` even when `given` wins, so it must be valid to compute in both cases.
std::string Or(std::string_view given, std::string usual)
{
    return given.empty() ? std::move(usual) : std::string(given);
}

void ReportMiss(std::string_view name, std::string_view path)
{
    Log::Debug("{0}{1} / {2}</color>", ResourceLoader::MissingTemplate, name, path);
}

/// Without an instance name the instance keeps the name that its template gives it.
Node* Instantiate(std::string_view name, std::string_view path, Node* parent, std::optional<std::string> instanceName)
{
    Node* node = Templates::Instantiate(path, parent);
    if (!node)
        ReportMiss(name, path);
    else if (instanceName)
        node->SetName(std::move(*instanceName));
    return node;
}

/// The instance is named `name`, wherever its template lies.
Animator* LoadAnimationAt(const std::string& path, const std::string& name, Node* parent)
{
    Animator* animator = Templates::Instantiate<Animator>(path, parent);
    if (animator)
        animator->GetNode()->SetName(name);
    else
        ReportMiss(name, path);
    return animator;
}

Animator* LoadAnimation(std::string_view folder, const std::string& name, Node* parent)
{
    return LoadAnimationAt(std::string(folder) + name, name, parent);
}

// Farm 0 is a real farm and gives "Theme_01/", so a shared look has to be asked for with an empty
// optional, not with 0.
std::string InFarmStyle(std::string_view name, std::optional<int> mapIndex)
{
    return mapIndex ? Format("Theme_{0:00}/{1}", *mapIndex + 1, name) : std::string(name);
}

// The pattern may be chosen at run time, as the skins and the art do. An empty last value leaves a
// path that ends in a slash, which LoadIcon takes as no picture wanted.
template <class... Values>
Sprite LoadSprite(std::string_view pattern, const Values&... values)
{
    return ResourceLoader::LoadIcon(Format(pattern, values...));
}

// The number in an icon's name is not the multiplier: Multiply10 has icon_5. A type that is not
// listed gives an empty name, and so an empty sprite without a message.
std::string_view BoostIconName(BoostMultiplyType type)
{
    using enum BoostMultiplyType;
    constexpr std::pair<BoostMultiplyType, std::string_view> Icons[] = {
        {AD, "icon_ad"},
        {Multiply2, "icon_1"},
        {Multiply3, "icon_2"},
        {Multiply4, "icon_3"},
        {Multiply5, "icon_4"},
        {Multiply10, "icon_5"},
        {Multiply50, "icon_6"},
        {Multiply100, "icon_7"},
        {Unlimited_Double, "icon_unlimited"},
        {Unlimited_Reset, "icon_reset"},
    };
    for (const auto& [boost, name] : Icons) {
        if (boost == type)
            return name;
    }
    return {};
}

} // namespace

Node* ResourceLoader::LoadByType(const std::type_info& type, const Request& request)
{
    // For a type UIShop in "UI/" with nothing else given, the path is "UI/UIShop", or
    // "UI/Default/UIShop" when the first does not exist. The fallback also replaces a path that
    // the caller gave. A given name changes the file looked for, but a renamed instance is still
    // called after its type.
    const std::string name = Or(request.name, TypeName(type));
    std::string path = Or(request.path, std::string(request.folder) + name);
    if (!request.fallbackFolder.empty() && !Templates::Exists(path))
        path = std::string(request.fallbackFolder) + name;
    return Instantiate(name, path, request.parent, request.isRenamed ? std::optional(TypeName(type)) : std::nullopt);
}

void ResourceLoader::Discard(Node& node)
{
    // The message reads the node's name, so it comes before Destroy. LoadByType has usually
    // renamed the node after its type, which makes that name the component that the template
    // lacks.
    Log::Error("The template of {0} needs component=\"{0}\" on its root", node.GetName());
    node.Destroy();
}

std::string ResourceLoader::FindEffect(const std::type_info& type)
{
    const std::string path = "UI/Effect/" + TypeName(type);
    return Templates::Exists(path) ? path : "";
}

BaseUI* ResourceLoader::LoadUITemplate(const std::type_info& type, std::string_view name, std::string_view path,
                                       Node* parent)
{
    // The type is known only at run time, so the screen is fetched as a BaseUI and its dynamic
    // type compared. The match is exact: a class derived from the wanted one is refused.
    Node* node = LoadByType(type, {"UI/", "UI/Default/", name, path, parent});
    BaseUI* screen = node ? node->GetComponent<BaseUI>() : nullptr;
    if (screen && typeid(*screen) == type)
        return screen;
    // The instance already hangs in the scene at this point, so returning null without discarding
    // it would leave it there.
    if (node)
        Discard(*node);
    return nullptr;
}

Node* ResourceLoader::LoadMapThemeTemplate(int mapIndex, Node* parent, std::string_view path)
{
    // The instance's name counts from 0 and the usual path from 1: mapIndex 2 loads "Theme_03" and
    // names the node "Theme_02".
    const std::string name = Format("Theme_{0:00}", mapIndex);
    return Instantiate(name, Or(path, Format("Prefabs/Themes/Theme_{0:00}", mapIndex + 1)), parent, name);
}

Node* ResourceLoader::LoadGameWorkerPartsCart(int cartIndex, Node* parent)
{
    const std::string name = Format("Cart_{0}", cartIndex + 1);
    // Whichever cart is loaded, the node is called "Base"; cartIndex 0 loads the template
    // "Cart_1".
    return Instantiate(name, "Game/Unit/Worker/Parts/Cart/" + name, parent, "Base");
}

Animator* ResourceLoader::LoadGameSheepAnimation(SheepType type, Node* parent)
{
    return LoadAnimation("Game/Unit/Sheep/Animation/", EnumName(type), parent);
}

Animator* ResourceLoader::LoadGameWorkerAnimation(WorkerType type, Node* parent)
{
    return LoadAnimation("Game/Unit/Worker/Animation/", EnumName(type), parent);
}

Animator* ResourceLoader::LoadGameTransportAnimation(TransportType type, Node* parent, std::optional<int> farmStyle)
{
    const std::string name = EnumName(type);
    // The name is passed apart from the path so that a styled transport gets a node name without
    // the "Theme_03/" in front.
    return LoadAnimationAt("Game/Unit/Transport/Animation/" + InFarmStyle(name, farmStyle), name, parent);
}

Animator* ResourceLoader::LoadGameFactoryManagerAnimation(FactoryManagerType type, Node* parent)
{
    return LoadAnimation("Game/Unit/Manager/Animation/", EnumName(type), parent);
}

Animator* ResourceLoader::LoadGameSheepdogAnimation(SheepdogType type, Node* parent)
{
    return LoadAnimation("Game/Unit/Sheepdog/Animation/", EnumName(type), parent);
}

Animator* ResourceLoader::LoadGameWildAnimalAnimation(SheepdogType type, Node* parent)
{
    return LoadAnimation("Game/Unit/WildAnimal/Animation/", EnumName(type), parent);
}

Animator* ResourceLoader::LoadGameEventMusicianAnimation(EventMusicianType type, Node* parent)
{
    return LoadAnimation("Game/Unit/Musician/Animation/", EnumName(type), parent);
}

Animator* ResourceLoader::LoadUISheepAnimation(SheepType type, Node* parent)
{
    return LoadAnimation("UI/Sheep/Animation/", EnumName(type), parent);
}

Animator* ResourceLoader::LoadUIWildSheepdogAnimation(SheepdogType type, Node* parent)
{
    return LoadAnimation("UI/Sheepdog/Animation/", EnumName(type), parent);
}

Animator* ResourceLoader::LoadUIWildAnimalAnimation(SheepdogType type, Node* parent)
{
    return LoadAnimation("UI/WildAnimal/Animation/", EnumName(type), parent);
}

Animator* ResourceLoader::LoadUIEventMusicianAnimation(EventMusicianType type, Node* parent)
{
    return LoadAnimation("UI/Musician/Animation/", EnumName(type), parent);
}

Sprite ResourceLoader::LoadIcon(std::string_view path)
{
    // An empty path or one that ends in a slash means that the caller had no name to give, so it
    // yields an empty sprite quietly. Other misses are logged.
    Sprite sprite = Sprite::Load(path);
    if (!sprite && !path.empty() && !path.ends_with('/'))
        Log::Debug("{}{}", MissingPicture, path);
    return sprite;
}

Sprite ResourceLoader::LoadIconMap(std::string_view name)
{
    return LoadSprite("Icons/Map/{0}", name);
}

Sprite ResourceLoader::LoadIconSheep(std::string_view name)
{
    return LoadSprite("Icons/Sheep/{0}", name);
}

Sprite ResourceLoader::LoadIconSheepdog(std::string_view name)
{
    return LoadSprite("Icons/Sheepdog/{0}", name);
}

Sprite ResourceLoader::LoadIconManager(std::string_view name)
{
    return LoadSprite("Icons/Manager/{0}", name);
}

Sprite ResourceLoader::LoadIconItemBoost(std::string_view name)
{
    return LoadSprite("Icons/Item/Boost/{0}", name);
}

Sprite ResourceLoader::LoadIconResearch(std::string_view name)
{
    return LoadSprite("Icons/Research/{0}", name);
}

Sprite ResourceLoader::LoadIconWildSheepSkill()
{
    return LoadIconSheep("icon_coin_increase");
}

Sprite ResourceLoader::LoadIconSheepdogSkill(std::string_view name, SkillIconType type)
{
    // The type is a folder above the name, so the arguments go in the reverse of the parameters'
    // order.
    return LoadSprite("Icons/SheepdogSkill/{0}/{1}", type, name);
}

Sprite ResourceLoader::LoadIconManagerSkill(std::string_view name, SkillIconType type)
{
    return LoadSprite("Icons/ManagerSkill/{0}/{1}", type, name);
}

Sprite ResourceLoader::LoadIconUnitGrade(UnitGradeType grade)
{
    constexpr std::array Names{"low", "middle", "high"};
    // The remainder keeps the index inside the array: grade 1 gives "middle", and a value of 4
    // would give it again.
    return LoadSprite("Icons/UnitGrade/icon_{0}", Names[static_cast<size_t>(grade) % Names.size()]);
}

Sprite ResourceLoader::LoadIconItemBoost(BoostMultiplyType type)
{
    return LoadIconItemBoost(BoostIconName(type));
}

Sprite ResourceLoader::LoadIconItemProduct(int productIndex)
{
    return LoadSprite("Icons/Item/Goods/item_goods_{0:D2}", productIndex + 1);
}

Sprite ResourceLoader::LoadSpriteFactory(int mapIndex, std::string_view path)
{
    // This loads the sprite directly, not through LoadIcon, so a miss is reported once, in the
    // form used for templates. The reported name counts from 0, while the path beside it counts
    // from 1.
    const std::string fullPath = Or(path, Format("Prefabs/Themes/Factory/factory_{0:00}", mapIndex + 1));
    Sprite sprite = Sprite::Load(fullPath);
    if (!sprite)
        ReportMiss(Format("factory_{0:00}", mapIndex), fullPath);
    return sprite;
}

Sprite ResourceLoader::LoadSpriteShopPackage(int packageIndex)
{
    return LoadSprite("Image/Shop/package/package_{0:D2}", packageIndex + 1);
}

Sprite ResourceLoader::LoadSpriteArt(int artIndex, bool withFrame)
{
    // The index goes into the file name as it is, without the 1 that the other numbered pictures
    // add.
    return LoadSprite(withFrame ? "Image/art/frame_{0:D2}" : "Image/art/art_pic_{0:D2}", artIndex);
}

Sprite ResourceLoader::LoadSpriteBadgeTheme(int mapIndex)
{
    return LoadSprite("Image/theme/theme_photo_{0:D2}", mapIndex + 1);
}

Sprite ResourceLoader::LoadSpriteBadgeMedal(int mapIndex, int medalIndex)
{
    constexpr int FarmsOwnMedal = 4;
    // This medal has a picture for each farm, the others one for all farms. With mapIndex 2, medal
    // 4 gives "medal_05_03" and medal 1 gives "medal_02".
    if (medalIndex == FarmsOwnMedal)
        return LoadSprite("Image/medal/medal_05_{0:D2}", mapIndex + 1);
    return LoadSprite("Image/medal/medal_{0:D2}", medalIndex + 1);
}

Sprite ResourceLoader::LoadSpriteBadgeMedalStrap(int mapIndex)
{
    return LoadSprite("Image/medal/medal_strap_{0:D2}", mapIndex + 1);
}

Sprite ResourceLoader::LoadSpriteSkin(SKIN_TYPE type, std::string_view name, bool isIcon, std::optional<int> farmStyle)
{
    // The style goes in as part of the name: a ship's skin "A" for farm 2 becomes
    // "Icons/Skin/Ship/Theme_03/A".
    return LoadSprite(GetStringSkin(type, isIcon), InFarmStyle(name, farmStyle));
}

std::string_view ResourceLoader::GetStringSkin(SKIN_TYPE type, bool isIcon)
{
    // The view returned points at a string literal, so it stays valid; a pattern built here at run
    // time would not. Only food has separate icons, so the others ignore isIcon. An unlisted type
    // takes the name as the whole path.
    switch (type) {
    case SKIN_TYPE::FOOD:
        return isIcon ? "Icons/SkinIcon/Food/{0}" : "Icons/Skin/Food/{0}";
    case SKIN_TYPE::WAGON:
        return "Icons/Skin/Wagon/{0}";
    case SKIN_TYPE::SHIP:
        return "Icons/Skin/Ship/{0}";
    default:
        return "{0}";
    }
}

Sprite ResourceLoader::LoadSpriteQuestArtIcon(QUEST_ART_TYPE type)
{
    return LoadSprite("Icons/QuestArt/tolma_quest_icon_{0:D2}", static_cast<int>(type));
}

std::vector<std::string> ResourceLoader::LoadSoundBGM()
{
    return Resources::List("Sounds/BGM", ".ogg");
}

std::vector<std::string> ResourceLoader::LoadSoundEffect()
{
    std::vector<std::string> clips;
    // The clips come back grouped by folder, in the order given here.
    for (const char* folder : {"Sounds/SFX", "Sounds/Jingles", "Sounds/Ambient", "Sounds/Voices"}) {
        for (std::string& clip : Resources::List(folder, ".ogg"))
            clips.push_back(std::move(clip));
    }
    return clips;
}
