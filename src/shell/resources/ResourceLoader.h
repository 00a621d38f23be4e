#pragma once

#include "engine/base/NamedEnum.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"

#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

class Animator;
class BaseUI;
enum class BoostMultiplyType : int;
enum class EventMusicianType : int;
enum class FactoryManagerType : int;
enum class QUEST_ART_TYPE : int;
enum class SheepdogType : int;
enum class SheepType : int;
enum class SKIN_TYPE : int;
enum class TransportType : int;
enum class UnitGradeType : int;
enum class WorkerType : int;

/// Knows where the game's assets lie. A template loader makes an instance and returns it, or logs an error and returns
/// null; without a parent the instance goes into the current scene. An empty `name` or `path` means the usual one.
/// A picture that is missing gives an empty sprite. Indices count from 0.
class ResourceLoader {
public:
    NAMED_MEMBER_ENUM(SkillIconType, Active, Inactive, Buff);

    /// How the debug messages about a missing picture and a missing template begin.
    static constexpr std::string_view MissingPicture = "Missing picture ";
    static constexpr std::string_view MissingTemplate = "<color=yellow>[RecoureLoader] Can't found ";

    /// Screens are loaded by ManagerUI.
    static BaseUI* LoadUITemplate(const std::type_info& type, std::string_view name, std::string_view path,
                                  Node* parent);

    template <class T>
    static T* LoadGameStructureTemplate(std::string_view name = {}, std::string_view path = {})
    {
        return Load<T>({"Game/Structure/", "Game/Structure/Default/", name, path});
    }
    template <class T>
    static T* LoadGameUnitTemplate(std::string_view name = {}, std::string_view path = {})
    {
        return Load<T>({"Game/Unit/", "Game/Unit/Default/", name, path});
    }
    template <class T>
    static T* LoadEventUnitTemplate(std::string_view path = {})
    {
        return Load<T>({.folder = "Game/Unit/", .fallbackFolder = "Game/Unit/", .path = path});
    }
    template <class T>
    static T* LoadGameSheepTemplate(Node* parent, std::string_view path = {})
    {
        return Load<T>({.folder = "Game/Unit/Sheep/", .path = path, .parent = parent});
    }
    template <class T>
    static T* LoadGameWorkerTemplate(Node* parent, std::string_view path = {})
    {
        return Load<T>({.folder = "Game/Unit/Worker/", .path = path, .parent = parent});
    }
    template <class T>
    static T* LoadGameTransportTemplate(Node* parent, std::string_view path = {})
    {
        return Load<T>({.folder = "Game/Unit/Transport/", .path = path, .parent = parent});
    }
    template <class T>
    static T* LoadGameFactoryManagerTemplate(Node* parent, std::string_view path = {})
    {
        return Load<T>({.folder = "Game/Unit/Manager/", .path = path, .parent = parent});
    }
    template <class T>
    static T* LoadGameSheepdogTemplate(Node* parent, std::string_view path = {})
    {
        return Load<T>({.folder = "Game/Unit/Sheepdog/", .path = path, .parent = parent});
    }
    template <class T>
    static T* LoadGameWildAnimalTemplate(Node* parent, std::string_view path = {})
    {
        return Load<T>({.folder = "Game/Unit/WildAnimal/", .path = path, .parent = parent});
    }
    template <class T>
    static T* LoadGameEventMusicianTemplate(Node* parent, std::string_view path = {})
    {
        return Load<T>({.folder = "Game/Unit/Musician/", .path = path, .parent = parent});
    }
    template <class T>
    static T* LoadUISheep(Node* parent)
    {
        return Load<T>({.folder = "UI/Sheep/", .parent = parent, .isRenamed = false});
    }
    /// T is CollectionSheepfold.
    template <class T>
    static T* LoadUISheepfold(Node* parent, std::string_view path = {})
    {
        return Load<T>({.folder = "UI/Sheepfold/", .path = path, .parent = parent});
    }
    /// T is CollectionSeed.
    template <class T>
    static T* LoadUISheepfoldSeed(Node* parent, std::string_view path = {})
    {
        return LoadUISheepfold<T>(parent, path);
    }
    /// Makes no instance: this is the template's path, for Templates::Instantiate, or empty when there is none.
    template <class T>
    static std::string LoadGameEffect()
    {
        return FindEffect(typeid(T));
    }

    static Node* LoadMapThemeTemplate(int mapIndex, Node* parent, std::string_view path = {});
    static Node* LoadGameWorkerPartsCart(int cartIndex, Node* parent);

    static Animator* LoadGameSheepAnimation(SheepType type, Node* parent);
    static Animator* LoadGameWorkerAnimation(WorkerType type, Node* parent);
    /// `farmStyle` is the farm whose own look the skin takes, kept in that farm's folder ("…/Theme_03/Transport_1");
    /// none gives the look that every farm shares.
    static Animator* LoadGameTransportAnimation(TransportType type, Node* parent, std::optional<int> farmStyle = {});
    static Animator* LoadGameFactoryManagerAnimation(FactoryManagerType type, Node* parent);
    static Animator* LoadGameSheepdogAnimation(SheepdogType type, Node* parent);
    static Animator* LoadGameWildAnimalAnimation(SheepdogType type, Node* parent);
    static Animator* LoadGameEventMusicianAnimation(EventMusicianType type, Node* parent);
    static Animator* LoadUISheepAnimation(SheepType type, Node* parent);
    static Animator* LoadUIWildSheepdogAnimation(SheepdogType type, Node* parent);
    static Animator* LoadUIWildAnimalAnimation(SheepdogType type, Node* parent);
    static Animator* LoadUIEventMusicianAnimation(EventMusicianType type, Node* parent);

    static Sprite LoadIcon(std::string_view path);
    static Sprite LoadIconMap(std::string_view name);
    static Sprite LoadIconSheep(std::string_view name);
    static Sprite LoadIconWildSheepSkill();
    static Sprite LoadIconSheepdog(std::string_view name);
    static Sprite LoadIconSheepdogSkill(std::string_view name, SkillIconType type);
    static Sprite LoadIconManager(std::string_view name);
    static Sprite LoadIconManagerSkill(std::string_view name, SkillIconType type);
    static Sprite LoadIconUnitGrade(UnitGradeType grade);
    static Sprite LoadIconItemBoost(std::string_view name);
    static Sprite LoadIconItemBoost(BoostMultiplyType type);
    static Sprite LoadIconResearch(std::string_view name);
    static Sprite LoadIconItemProduct(int productIndex);
    static Sprite LoadSpriteFactory(int mapIndex, std::string_view path = {});
    static Sprite LoadSpriteShopPackage(int packageIndex);
    static Sprite LoadSpriteArt(int artIndex, bool withFrame);
    static Sprite LoadSpriteBadgeTheme(int mapIndex);
    static Sprite LoadSpriteBadgeMedal(int mapIndex, int medalIndex);
    static Sprite LoadSpriteBadgeMedalStrap(int mapIndex);
    /// `farmStyle` as for the ship's model.
    static Sprite LoadSpriteSkin(SKIN_TYPE type, std::string_view name, bool isIcon, std::optional<int> farmStyle = {});
    /// The pattern of a skin picture's path, with {0} for its name.
    static std::string_view GetStringSkin(SKIN_TYPE type, bool isIcon);
    static Sprite LoadSpriteQuestArtIcon(QUEST_ART_TYPE type);

    /// The resource paths of the clips.
    static std::vector<std::string> LoadSoundBGM();
    static std::vector<std::string> LoadSoundEffect();

private:
    struct Request {
        std::string_view folder;
        std::string_view fallbackFolder;
        std::string_view name;
        std::string_view path;
        Node* parent = nullptr;
        /// False keeps the name that the template gives its instance.
        bool isRenamed = true;
    };

    template <class T>
    static T* Load(const Request& request)
    {
        Node* node = LoadByType(typeid(T), request);
        T* component = node ? node->GetComponent<T>() : nullptr;
        if (node && !component)
            Discard(*node);
        return component;
    }
    static Node* LoadByType(const std::type_info& type, const Request& request);
    static void Discard(Node& node);
    static std::string FindEffect(const std::type_info& type);
};
