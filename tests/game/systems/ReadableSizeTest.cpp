#include "game/systems/ReadableSize.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/text/Text.h"
#include "game/Game.h"
#include "game/structures/StructureFactory.h"
#include "game/structures/StructureSheepfold.h"
#include "game/systems/GameSystemMaker.h"
#include "game/systems/GameSystemRoot.h"
#include "playtest/LabelCheck.h"
#include "support/GameFixture.h"

#include <algorithm>
#include <cmath>

namespace {

struct Shape {
    int width, height;
    float stepBack;
};

class ReadableSizeTest : public GameFixture<>, public testing::WithParamInterface<Shape> {
protected:
    ReadableSizeTest() : GameFixture({.start = Start::Farm, .width = GetParam().width, .height = GetParam().height}) {}

    static std::vector<ReadableSize*> Pieces() { return Engine::Get().Root().GetComponentsInChildren<ReadableSize>(); }
};

/// The glade between the pen groups, which a farm has from its fourth pen on.
class GladeSignTest : public GameFixture<>, public testing::WithParamInterface<Shape> {
protected:
    GladeSignTest() : GameFixture({.start = Start::Midgame, .width = GetParam().width, .height = GetParam().height}) {}
};

/// Where a pen's upgrade button has its bottom-left corner, in the units of the pen's own signs.
Vec2 UpgradeButtonCorner()
{
    const Node& button = *Game::Maker().GetSheepfold(0)->GetNode()->Find("m_buttonUpgrade");
    return Vec2{button.GetLocalPosition()} + button.GetScale() * button.GetRect().min;
}

} // namespace

TEST_P(ReadableSizeTest, FarmWordsKeepTheHouseSizeAndGrowNoMoreThanTheCameraSteppedBack)
{
    Wait(4);
    ASSERT_FLOAT_EQ(GameSystemRoot::StepBack(), GetParam().stepBack);
    ASSERT_FALSE(Pieces().empty());
    int labels = 0;
    for (const ReadableSize* piece : Pieces()) {
        EXPECT_GE(piece->GetGrowth(), 1) << piece->GetNode()->GetPath();
        EXPECT_LE(piece->GetGrowth(), GetParam().stepBack) << piece->GetNode()->GetPath();
        for (const Text* label : piece->GetNode()->GetComponentsInChildren<Text>()) {
            if (!label->GetNode()->IsActiveInHierarchy() || label->GetNode()->GetRect().Height() <= 0)
                continue;
            ++labels;
            EXPECT_GE(LabelCheck::DrawnSize(*label), ReadableSize::SmallestSize - 0.5f) << label->GetNode()->GetPath();
        }
    }
    EXPECT_GT(labels, 10);
}

TEST_P(ReadableSizeTest, LargerWordsGrowLessAndAButtonKeepsTheCornerItGrowsFrom)
{
    Wait(4);
    const auto growthOf = [](std::string_view path) {
        const Node* node = Game::Maker().GetFactory()->GetNode()->Find(path);
        return node ? node->GetComponent<ReadableSize>()->GetGrowth() : 0.0f;
    };
    // The load pill's words are at the house size already; the bubble's are larger.
    EXPECT_FLOAT_EQ(growthOf("WorkerNormal/m_label"), GetParam().stepBack);
    const float bubble = growthOf("WorkerNormal/m_bubble");
    EXPECT_GE(bubble, 1);
    if (GetParam().stepBack > 1) {
        EXPECT_LT(bubble, GetParam().stepBack);
    }
    // As the template places it at 96 122, 148 by 84: the rising wool on its left and the glade below stay clear.
    EXPECT_NEAR(UpgradeButtonCorner().x, 22, 0.01f);
    EXPECT_NEAR(UpgradeButtonCorner().y, 80, 0.01f);
}

/// The glade's sign is a rectangle on a plain node, whose position is in world units while the sign measures in canvas
/// units: it keeps its top right corner where the template puts it however much it grows, below the pen above and left
/// of the visitors.
TEST_P(GladeSignTest, KeepsTheCornerItGrowsFrom)
{
    Wait(4);
    const Node& clearing = *Game::Root().GetRoot(GameSystemRoot::GameRootType::WildAreaControl);
    ASSERT_TRUE(clearing.IsActiveInHierarchy());
    const ReadableSize& piece = *clearing.GetComponentInChildren<ReadableSize>();
    EXPECT_FLOAT_EQ(piece.GetGrowth(), GetParam().stepBack);
    const Node& sign = *piece.GetNode();
    const Rect rect = sign.GetRect();
    const Vec2 corner = sign.LocalToWorld().Apply(rect.max);
    // The template sets its pivot 3.87 left of the clearing and 0.45 below it.
    const Vec2 pivot = Vec2{clearing.GetPosition()} + Vec2{-3.87f, -0.45f};
    EXPECT_NEAR(corner.x, pivot.x + rect.max.x / CanvasUnitsPerWorldUnit, 0.01f);
    EXPECT_NEAR(corner.y, pivot.y + rect.max.y / CanvasUnitsPerWorldUnit, 0.01f);
}

const auto Shapes =
    testing::Values(Shape{720, 1280, 1}, Shape{540, 960, 1}, Shape{720, 1600, 1}, Shape{960, 1280, 4.0f / 3});
const auto ShapeName = [](const auto& info) {
    return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
};
INSTANTIATE_TEST_SUITE_P(Shapes, ReadableSizeTest, Shapes, ShapeName);
INSTANTIATE_TEST_SUITE_P(Shapes, GladeSignTest, Shapes, ShapeName);
