/*
 * Checks the asset paths that ResourceLoader builds from enums and numbers, the names it gives to
 * loaded nodes, and how it reports a miss. Each test adds the asset it expects before loading it,
 * so a wrong path shows up as a failed load.
 */
#include "shell/resources/ResourceLoader.h"

#include "data/save/SaveEnums.h"
#include "engine/render/Image.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

using ResourceLoaderTest = EngineFixture;

TEST_F(ResourceLoaderTest, PicturesLieAtTheirPaths)
{
    using Loader = ResourceLoader;
    const std::pair<std::string, Sprite (*)()> cases[] = {
        {"Icons/UnitGrade/icon_middle", [] { return Loader::LoadIconUnitGrade(UnitGradeType::Wild_Sheep_Middle); }},
        {"Icons/Item/Boost/icon_5", [] { return Loader::LoadIconItemBoost(BoostMultiplyType::Multiply10); }},
        {"Icons/ManagerSkill/Buff/x", [] { return Loader::LoadIconManagerSkill("x", Loader::SkillIconType::Buff); }},
        {"Icons/SkinIcon/Food/x", [] { return Loader::LoadSpriteSkin(SKIN_TYPE::FOOD, "x", true); }},
        {"Image/medal/medal_05_03", [] { return Loader::LoadSpriteBadgeMedal(2, 4); }},
        {"Image/medal/medal_04", [] { return Loader::LoadSpriteBadgeMedal(2, 3); }},
        {"Image/art/art_pic_07", [] { return Loader::LoadSpriteArt(7, false); }},
    };
    for (const auto& [path, load] : cases) {
        AddAsset(path + ".svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"/>)");
        EXPECT_EQ(load().Path(), path);
    }
    // This boost has no picture, and the result is an empty sprite.
    EXPECT_FALSE(Loader::LoadIconItemBoost(BoostMultiplyType::Unlimited_WildSheep));
}

TEST_F(ResourceLoaderTest, InstancesGetTheirFixedNamesAndMissesAreReported)
{
    AddAsset("Prefabs/Themes/Theme_10.xml", "<Node/>");
    // The file is numbered one above the index, the node is not: index 9 loads Theme_10 and is
    // named Theme_09.
    EXPECT_EQ(ResourceLoader::LoadMapThemeTemplate(9, Canvas())->GetName(), "Theme_09");

    // A sheep of the interface keeps the name that its template gives it.
    AddAsset("UI/Sheep/Image.xml", R"(<Image name="Grazer" sprite="none"/>)");
    EXPECT_EQ(ResourceLoader::LoadUISheep<Image>(Canvas())->GetNode()->GetName(), "Grazer");

    // A miss is written to the debug log, which the test driver watches.
    LogCapture log;
    EXPECT_EQ(ResourceLoader::LoadGameSheepAnimation(static_cast<SheepType>(777), Canvas()), nullptr);
    EXPECT_THAT(log.Messages(Log::Level::Debug),
                testing::Contains(testing::HasSubstr("Can't found 777 / Game/Unit/Sheep/Animation/777")));
    // The miss must stay below the error level.
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}
