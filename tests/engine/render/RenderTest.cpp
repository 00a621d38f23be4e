/*
 * Checks drawing from the outside: a test builds a small scene from XML, runs a frame with Draw,
 * and then compares single pixels, counts of one colour, or the frame's statistics. Show and
 * ShowOnFarm add nodes to the fixture's engine, and nothing can be read of a change before the
 * next Draw. The expected positions are measured from the middle of the screen with y upwards, so
 * At(20, -20) lies to the lower right. The number of rasters made runs on from frame to frame,
 * which lets a test prove that a later frame made none. Tests that loop over cases destroy their
 * screen after each, or its pixels would count in the next.
 */
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Image.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Picture.h"
#include "engine/resources/Resources.h"
#include "engine/text/Text.h"
#include "support/DrawingFixture.h"

using testing::ElementsAre;
using testing::HasSubstr;

// Gives each test three stock pictures whose sizes and plain colours make the expected pixel
// counts easy to work out.
class RenderTest : public DrawingFixture {
protected:
    // The names, sizes and colours here are relied on throughout: changing one changes the
    // arithmetic of many expectations below.
    RenderTest()
    {
        AddPicture("red", 20, "<rect width='20' height='20' fill='#f00'/>");
        // The blue rim is 8 units wide but the border is 10, so each sliced corner and edge also
        // holds 2 units of green. A sliced frame must therefore show a rim of exactly 8 pixels at
        // its own scale, whatever its size.
        AddPicture("frame", 30,
                   "<rect width='30' height='30' fill='#00f'/><rect x='8' y='8' width='14' height='14' fill='#0f0'/>",
                   "data-border='10 10 10 10'");
        AddPicture("disc", 100, "<circle cx='50' cy='50' r='50' fill='#f00'/>");
    }
    // Hangs the nodes directly under the engine's root, where the camera moves and zooms them.
    Node* ShowOnFarm(std::string_view xml) { return Build(xml, &m_engine.Root()); }
};

// Every square is centred on the same point, so each probe further out leaves one more square
// behind and shows which of the remaining ones was painted last.
TEST_F(RenderTest, SortsByLayerThenOrderThenDepthThenTree)
{
    // The lowest order of all, yet it ends on top: the layer is compared before the order.
    Show("<Image color='#FFFFFF' size='20' order='-5'/>");
    ShowOnFarm(R"(<Node>
        <Image color="#FF0000" size="40" z="9" order="1"/>
        <Image color="#00FF00" size="60" z="-1"/>
        <Image color="#FF0000" size="80"/>
        <Image color="#0000FF" size="80"/>
    </Node>)");
    Draw();
    // At 15 the red square of 40 wins by its order in spite of z 9. At 25 green wins over the two
    // of 80 by its smaller z. At 35 those two are equal in everything but the tree, so the later
    // one, blue, shows.
    EXPECT_THAT((std::array{At(0, 0), At(15, 0), At(25, 0), At(35, 0), At(45, 0)}),
                ElementsAre(White, Red, Green, Blue, Black));

    // Among many equals, more than a sort does by plain insertion, the tree's order holds.
    std::string equals;
    // Orders run 0, 1, 2, 0, 1, 2 and so on, so each value is shared by 20 images, which must come
    // out as children 0, 3, 6 and so on, then 1, 4, 7, then 2, 5, 8.
    for (int index = 0; index < 60; ++index)
        equals += fmt::format("<Image color='#FFFFFF' size='10' order='{}'/>", index % 3);
    Node* group = Show(equals);
    std::vector<Graphic*> expected;
    for (int order = 0; order < 3; ++order)
        for (int index = order; index < 60; index += 3)
            expected.push_back(group->GetChild(index)->GetGraphic());
    std::vector<Graphic*> painted = m_engine.GetDisplay().PaintOrder(*group);
    EXPECT_EQ(painted, expected);
}

TEST_F(RenderTest, AListKeptFromFrameToFrameSortsAsANewOneWouldAfterAnyChange)
{
    // Each walk's sort starts from the order of the one before, so a list that lives on must still end as sorting
    // afresh would: by order, then nearness, then the tree, with orders of any size.
    Node* group = ShowOnFarm("<Node/>");
    // With atFront the node becomes the first child, so of several added that way the last one
    // added leads the tree.
    const auto add = [&](int order, float z, bool atFront = false) {
        Node* node = Build("<Image color='#FFFFFF' size='10'/>", group);
        node->SetOrder(order);
        node->SetPosition(Vec3{0, 0, z});
        if (atFront)
            node->SetSiblingIndex(0);
    };
    // The two extremes of int would expose a comparison that subtracts orders, since that
    // overflows.
    constexpr int Orders[] = {std::numeric_limits<int>::min(), -7, 0, 3, std::numeric_limits<int>::max()};
    // Five orders and seven depths give 35 different pairs, so children 35 to 39 repeat the pairs
    // of 0 to 4 and only the tree can decide between them.
    for (int index = 0; index < 40; ++index)
        add(Orders[index % 5], static_cast<float>(index % 7) - 3);
    // The reference result, sorted from scratch out of the tree's own order. Negating z puts the
    // largest z first, so the nearest is painted last, and the stable sort leaves equals in tree
    // order.
    const auto expected = [&] {
        std::vector<Node*> nodes;
        for (const auto& child : group->Children())
            nodes.push_back(child.get());
        std::ranges::stable_sort(nodes, {},
                                 [](const Node* node) { return std::pair(node->GetOrder(), -node->GetPosition().z); });
        std::vector<Graphic*> graphics;
        for (const Node* node : nodes)
            graphics.push_back(node->GetGraphic());
        return graphics;
    };
    // Must outlive the loop over the changes: a new list for each change would never start from an
    // earlier order.
    DrawList list;
    // So wide that no graphic is left out for being out of view, which would make the list shorter
    // than the reference.
    const Rect everywhere{{-1e6f, -1e6f}, {1e6f, 1e6f}};
    const auto collect = [&] {
        // The step comes before the collecting, and the reference is worked out after both, so the
        // two sides describe the same tree.
        m_engine.Step(0);
        list.Collect(*group, Affine{}, everywhere);
        return list.Graphics();
    };
    const auto nodeAt = [&](int index) { return group->GetChild(index); };
    // The changes build on one another in this order, and the indices count on it: child 30 exists
    // from the start, and the last change picks children up to 22.
    const std::vector<std::pair<std::string_view, std::function<void()>>> changes{
        {"as built", [] {}},
        {"two swap places",
         [&] {
             // Child 3 has z 0 and child 30 has z -1. Their orders stay as they were, so each
             // moves among the graphics of its own order.
             const Vec3 first = nodeAt(3)->GetPosition();
             nodeAt(3)->SetPosition(nodeAt(30)->GetPosition());
             nodeAt(30)->SetPosition(first);
         }},
        {"all turned round",
         [&] {
             for (const auto& child : group->Children())
                 child->SetPosition(Vec3{0, 0, -child->GetPosition().z});
         }},
        {"orders changed",
         [&] {
             for (int index = 0; index < 40; index += 3)
                 nodeAt(index)->SetOrder(Orders[(index + 2) % 5]);
         }},
        {"new ones first in the tree",
         [&] {
             // Depth 5 is beyond the others' range of -3 to 3, so these come first within their
             // orders. The sixth has the same order and depth as the first but stands before it in
             // the tree, and must be painted before it.
             for (int index = 0; index < 6; ++index)
                 add(Orders[index % 5], 5, true);
         }},
        {"some gone",
         [&] {
             for (int index = 0; index < 12; ++index)
                 group->GetChild(index * 2)->Destroy();
         }},
    };
    for (const auto& [change, make] : changes) {
        make();
        const std::vector<Graphic*> sorted = collect();
        EXPECT_EQ(sorted, expected()) << change;
    }
}

TEST_F(RenderTest, CameraMovesAndZoomsTheFarmOnlyAndWhatItCannotSeeIsNotRasterised)
{
    // At this camera size a farm unit covers 200 pixels. The camera looks at x = 10, so the
    // picture at 11 1 lands 200 pixels right of and above the middle.
    Node* camera = ShowOnFarm("<Camera cameraSize='3.2' background='#0000FF' position='10 0'/>");
    Node* farm = ShowOnFarm("<Node><Image sprite='red' position='11 1'/><Image sprite='disc'/></Node>");
    // The disc lies ten units left of the camera, 2000 pixels away, so the one raster is the red
    // square's.
    EXPECT_EQ(Draw().rastersMade, 1u);
    EXPECT_EQ(At(200, 200), Red);
    // A picture of 20 is 0.2 units wide on the farm, and 0.2 * 200 makes 40 pixels.
    EXPECT_EQ(Count(Red), 40 * 40);
    EXPECT_EQ(At(0, 0), Blue);
    // Screen positions count from a corner, with the middle at 360, 640, hence 560 and 840 for 200
    // pixels each way.
    EXPECT_LT(glm::distance(ScreenPositionOf(*farm->GetChild(0)), Vec2{560, 840}), 0.01f);
    EXPECT_LT(glm::distance(ConvertBetweenLayers({11, 1}, Layer::Farm, Layer::Interface), Vec2{2, 2}), 0.001f);

    camera->SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
}

// A tall window gets a taller canvas and a wide one a wider canvas, until 960 x 1280, three by
// four, is reached.
TEST(Display, CanvasGrowsWithTheWindowUpToThreeByFour)
{
    for (const auto& [width, height, canvas] :
         {std::tuple{360, 800, Vec2{720, 1600}}, {400, 640, Vec2{800, 1280}}, {1000, 640, Vec2{960, 1280}}}) {
        Engine engine({.width = width, .height = height, .isHeadless = true});
        EXPECT_EQ(engine.GetDisplay().CanvasSize(), canvas);
        // An image without a sprite paints plain white, and 5000 is more than any of the canvases,
        // so the white shows how far the canvas reaches.
        Node::Create("Sheet", &engine.Root())->AddComponent<Image>()->GetNode()->SetSize({5000, 5000});
        engine.GetDisplay().Render(engine.Root());
        const Bitmap frame = engine.GetDisplay().ReadPixels();
        // These windows have half as many pixels as canvas units each way, hence the quarter: 720
        // x 1600 gives 360 x 800 white pixels. In the window 1000 wide, white covers 480 x 640 and
        // the sides stay free of it.
        EXPECT_EQ(std::ranges::count(frame.GetPixels(), 0xFFFFFFFF), canvas.x * canvas.y / 4);
    }
}

TEST_F(RenderTest, ClipsAndFadesGroupsInOneDrawCall)
{
    Show(R"(<Rect size="100" clip="true"><Image sprite="red" size="200" rotation="30"/></Rect>
            <Rect y="200" opacity="0.5"><Image color="#FFFFFF80" size="50"/></Rect>
            <Text y="-200" text="Baa"/>)");
    EXPECT_EQ(Draw().drawCalls, 1);
    // Turned by 30 degrees, the square of 200 still covers the clip: its sides are 100 from the
    // middle, the clip's corners about 71. The clip alone therefore decides the count.
    EXPECT_EQ(Count(Red), 100 * 100);
    // Alpha 0x80 is about a half and the group halves it again, so white over black comes to about
    // 255 / 4, or 64.
    EXPECT_NEAR(At(0, 200) & 0xFF, 64, 1);
}

// Exact counts catch seams, since a single blended pixel between two tiles or slices would be
// missing from them.
TEST_F(RenderTest, TilesAndSlicesHaveNoSeamsAndKeepTheirBorders)
{
    Show(R"(<Image sprite="frame" size="300 200" y="300"/>
            <Image sprite="red" mode="tile" size="200" scale="1.37" scrollOffset="0.31 0.77" position="0.4 0.3"/>)");
    Draw();
    // 200 * 1.37 is 274. The scroll and the fractional position shift the tiles against the pixel
    // grid but must not change the covered area.
    EXPECT_EQ(Count(Red), 274 * 274);
    // The rim stays 8 pixels wide on every side: 300 - 16 is 284 and 200 - 16 is 184. Stretching
    // the picture whole would widen it.
    EXPECT_EQ(Count(Green), 284 * 184);
    EXPECT_EQ(Count(Blue), 300 * 200 - 284 * 184);
}

TEST_F(RenderTest, FillsFromEachOrigin)
{
    // The quarters that are painted: top right, bottom right, bottom left, top left.
    const std::tuple<const char*, float, const char*> cases[] = {
        {"left", 0.5f, "..xx"},          {"right", 0.5f, "xx.."},         {"top", 0.5f, "x..x"},
        {"bottom", 0.5f, ".xx."},        {"clockwise", 0.25f, "x..."},    {"clockwise", 0.75f, "xxx."},
        {"anticlockwise", 0.5f, "..xx"}, {"anticlockwise", 0.7f, ".xxx"}, {"clockwise", 0, "...."}};
    // The circular fills start at the top. Anticlockwise by 0.7 sweeps 252 degrees, past the lower
    // right probe at 225, which is why three quarters count as painted.
    for (const auto& [origin, amount, expected] : cases) {
        Node* screen = Show(fmt::format("<Image sprite='disc' fillFrom='{}' fillAmount='{}'/>", origin, amount));
        Draw();
        std::string painted;
        // The probes go clockwise from the top right, matching the letters in the cases, and lie
        // 28 from the middle, well inside the disc's radius of 50.
        for (const uint32_t pixel : {At(20, 20), At(20, -20), At(-20, -20), At(-20, 20)})
            painted += pixel == Red ? 'x' : '.';
        EXPECT_EQ(painted, expected) << origin << " " << amount;
        screen->Destroy();
    }
}

TEST_F(RenderTest, GreyShineAndHoleKeepToTheirShapes)
{
    Node* screen = Show(R"(<Image name="Dimmer" color="#0000FF" anchor="fill" holeSprite="disc"/>
        <Rect name="Hole" size="200" y="-300"/>
        <Image sprite="disc" grey="true" y="300"/>
        <Image name="Shiny" sprite="disc"/>)");
    // The hole is tied to a node, so it takes its place and size from there: 200 across and 300
    // below the middle.
    screen->Find("Dimmer")->GetComponent<Image>()->SetHole(screen->Find("Hole"));
    screen->Find("Shiny")->GetComponent<Image>()->SetShine(0.47f);
    Draw();
    // Red weighs about 0.299 in the grey: 0.299 * 255 is 76, or 0x4C.
    EXPECT_EQ(At(0, 300), 0x4C4C4Cu);
    EXPECT_EQ(At(0, -300), Black);
    // Inside the hole's square but about 127 from its centre, beyond the disc's radius of 100: the
    // hole has the shape of its sprite, not of its box.
    EXPECT_EQ(At(90, -210), Blue);
    // The shine adds green and blue to the full red, which makes the pixel a larger number than
    // Red.
    EXPECT_GT(At(0, 0), Red);
    EXPECT_EQ(At(-40, 0), Red);
    // About 53 from the middle, just outside the disc, so the shine must not spill onto the dimmer
    // there.
    EXPECT_EQ(At(22, 48), Blue);
}

TEST_F(RenderTest, ABranchWhoseDrawnExtentIsOffScreenIsSkippedWhole)
{
    // The view reaches 3.2 units up and down. The pen's box spans 4 to 6 at first, wholly outside,
    // while its picture hangs at 0.5, inside.
    ShowOnFarm("<Camera cameraSize='3.2'/>");
    Node* pen = ShowOnFarm("<Node drawnExtent='2 2' position='0 5'><Image sprite='red' position='0 -4.5'/></Node>");
    // Its picture would be in view, but the branch says that it draws nothing outside its box.
    EXPECT_EQ(Draw().rastersMade, 0u);
    EXPECT_EQ(Count(Red), 0);

    // Now the box spans 1.5 to 3.5 and reaches into the view, so the branch is walked and its
    // picture, at -2, is drawn.
    pen->SetPosition({0, 2.5f, 0});
    EXPECT_EQ(Draw().rastersMade, 1u);
    EXPECT_GT(Count(Red), 0);
}

/// A clip that switches a picture on while its pen is out of sight shows it in the first frame that draws the pen,
/// at the size that the picture gives it: the layouts have run by then, and run again for what was held back.
TEST_F(RenderTest, APictureSwitchedOnOutOfSightShowsInTheFrameThatFindsIt)
{
    ShowOnFarm("<Camera cameraSize='3.2'/>");
    Node* pen = ShowOnFarm(R"(<Node drawnExtent='2 2' position='40 0'><Node play='Open'>
        <Image name='Lamp' sprite='red' active='false'/>
        <Clip name='Open'><Track target='Lamp' property='active' keys='0: false; 0.5: true'/></Clip></Node></Node>)");
    // One second runs past the key at 0.5, so the lamp is switched on while its pen is still 40
    // units away.
    Play(1);
    Draw();
    pen->SetPosition({0, 0, 0});
    Draw();
    EXPECT_GT(Count(Red), 0);
}

// Thirty scales from 0 to 1.16 share three rasters, so a raster is reused at nearby scales rather
// than made anew for each frame.
TEST_F(RenderTest, ScaleAnimationMakesFewRasters)
{
    Node* disc = Show("<Image sprite='disc'/>")->GetChild(0);
    for (int percent = 0; percent < 120; percent += 4) {
        disc->SetScale(percent / 100.0f);
        Draw();
    }
    EXPECT_EQ(Draw().rastersMade, 3u);
}

TEST_F(RenderTest, PicturesFirstShownTogetherAreAllInTheFirstFrameAndMadeOnce)
{
    std::string row;
    for (int column = 0; column < 12; ++column) {
        AddPicture(fmt::format("tile{}", column), 10,
                   fmt::format("<rect width='10' height='10' fill='#{:02x}0000'/>", 20 * column + 10));
        // Each tile appears twice, at y = 0 and at y = 100, and the later probes read the second
        // copy.
        row += fmt::format("<Image sprite='tile{}' size='20' x='{}'/><Image sprite='tile{}' size='20' x='{}' y='100'/>",
                           column, 40 * column - 220, column, 40 * column - 220);
    }
    // More letters than are drawn at once, so that most go onto the threads.
    Show(row + "<Text y='-200' text='Woolly Jumpers, Quick Hay!' color='#FFFFFF' fontSize='40'/>");
    // Read from the very first frame: a picture or letter that came a frame late would raise the
    // total or the white count in the next one.
    const std::size_t made = Draw().rastersMade;
    for (int column = 0; column < 12; ++column)
        EXPECT_EQ(At(40 * column - 220, 100), static_cast<uint32_t>(20 * column + 10) << 16) << column;
    const int letters = Count(White);
    // The 12 tiles and more than 20 rasters besides, which shows that the text did need many of
    // its own.
    EXPECT_GT(made, 12u + 20);
    EXPECT_EQ(Draw().rastersMade, made);
    EXPECT_EQ(Count(White), letters);
}

// Bands may be drawn separately into one bitmap, so a row must come out the same whichever band it
// falls in.
TEST_F(RenderTest, PicturesDrawnInBandsMatchThemDrawnWhole)
{
    AddPicture("rings", 64,
               "<circle cx='30' cy='34' r='29' fill='none' stroke='#4A3426' stroke-width='5' opacity='0.7'/>"
               "<ellipse cx='32' cy='20' rx='25' ry='9' fill='#6CC24A'/>");
    const std::shared_ptr<Picture> picture = Picture::Open("rings", Resources::Find("rings", ".svg").value());
    // Neither side is a multiple of the picture's 64 units, so shapes and band edges fall between
    // whole units.
    Bitmap whole(203, 197);
    Bitmap banded(203, 197);
    EXPECT_EQ(picture->DrawRows(whole, 0, 197).message, "");
    // The bands meet without gap or overlap, 0 to 66, 67, 137 and 197, and one of them is a single
    // row high.
    for (const auto& [top, height] : {std::pair{0, 66}, {66, 1}, {67, 70}, {137, 60}})
        EXPECT_EQ(picture->DrawRows(banded, top, height).message, "");
    EXPECT_TRUE(std::ranges::equal(whole.GetPixels(), banded.GetPixels()));
    // Some pixels must have stayed clear, so the comparison also covers what the picture leaves
    // unpainted.
    EXPECT_GT(std::ranges::count(whole.GetPixels(), 0u), 0);
}

TEST_F(RenderTest, WhatAnOpaqueTiledOrSlicedPictureCoversIsNotDrawn)
{
    AddPicture("stone", 32,
               "<rect width='32' height='32' fill='#808080'/><rect width='16' height='16' fill='#404040'/>");
    AddPicture("glass", 32, "<rect width='32' height='32' fill='#808080' fill-opacity='0.5'/>");
    // The red square is large enough for a texture of its own, and so a draw call. The pixels compared lie ten tiles
    // apart, one over it and one beside it.
    const auto showOverRed = [this](std::string_view cover) {
        // A cover may close the sprite's quote itself and open another attribute: "stone'
        // mode='tile" becomes sprite='stone' mode='tile'.
        return Show(fmt::format("<Image sprite='red' size='400'/><Image sprite='{}' anchor='fill'/>", cover));
    };
    const std::tuple<const char*, int, bool> cases[] = {
        {"stone' mode='tile", 1, false}, {"glass' mode='tile", 2, true}, {"frame", 1, false}};
    for (const auto& [cover, drawCalls, showsRed] : cases) {
        Node* screen = showOverRed(cover);
        EXPECT_EQ(Draw().drawCalls, drawCalls) << cover;
        // 320 is ten tiles of 32, so both pixels show the same spot of the pattern and differ only
        // if red shines through at the middle.
        EXPECT_EQ(At(0, 0) != At(320, 0), showsRed) << cover;
        screen->Destroy();
    }
}

TEST_F(RenderTest, WhatOpaquePicturesHideBetweenThemIsLeftOutAndWhatPeepsOutIsKept)
{
    AddPicture("stone", 32,
               "<rect width='32' height='32' fill='#808080'/><rect width='16' height='16' fill='#404040'/>");
    AddPicture("ring", 32, "<path d='M0 0h32v32h-32z M8 8v16h16v-16z' fill='#808080' fill-rule='evenodd'/>");
    // The red square, 400 pixels from -200 to 200, has a texture of its own, and so a draw call while it is drawn at
    // all. A pixel's centre lies half a pixel in, so a cover whose edge is 0.3 pixels short still hides the red, and
    // one 0.6 pixels short shows a column of it.
    const std::tuple<const char*, int, bool> cases[] = {
        {"<Image sprite='stone' size='420'/>", 1, false},
        {"<Image sprite='stone' width='210' height='420' x='-105'/>"
         "<Image sprite='stone' width='210' height='420' x='105'/>",
         1, false},
        {"<Image sprite='stone' width='400' height='420' x='0.3'/>", 1, false},
        {"<Image sprite='stone' width='400' height='420' x='0.6'/>", 2, true},
        {"<Image sprite='stone' size='420' color='#FFFFFFF0'/>", 2, true},
        {"<Image sprite='stone' size='420' rotation='2'/>", 2, false},
        {"<Image sprite='ring' size='420'/>", 2, true},
    };
    // The covers are grey, so any red that shows is more red than green.
    const auto isReddish = [](uint32_t pixel) { return (pixel >> 16 & 0xFF) > (pixel >> 8 & 0xFF) + 8; };
    // Two halves that meet at x = 0 must hide the red together, though neither does alone. The
    // cover turned by 2 degrees hides every red pixel, yet the square still costs its draw call.
    for (const auto& [cover, drawCalls, showsRed] : cases) {
        Node* screen = Show(fmt::format("<Image sprite='red' size='400'/>{}", cover));
        EXPECT_EQ(Draw().drawCalls, drawCalls) << cover;
        // The left probe finds the column that the cover moved by 0.6 leaves open, the middle one
        // the ring's hole. Under alpha 0xF0 about 15 of the red's 255 come through, enough to pass
        // the margin of 8.
        EXPECT_EQ(isReddish(At(-200, 0)) || isReddish(At(0, 0)), showsRed) << cover;
        screen->Destroy();
    }
}

TEST_F(RenderTest, AtlasStaysBoundedAndCorrectWhilePicturesComeAndGo)
{
    // At four bytes a pixel the 120 pictures would need some 91 million bytes together, nearly
    // three times this limit, so room has to be used again.
    constexpr std::size_t MostBytes = 32 << 20;
    Node* screen = Show("<Image sprite='red' y='500'/><Image name='Changing'/>");
    for (uint32_t shade = 1; shade <= 120; ++shade) {
        const std::string name = fmt::format("shade{}", shade);
        // Every fourth picture is 700 wide, which mixes large rasters with small ones. The shade
        // itself is the colour, so a pixel tells which picture it came from.
        AddPicture(name, shade % 4 ? 300 : 700, fmt::format("<rect width='700' height='700' fill='#{:06x}'/>", shade));
        screen->Find("Changing")->GetComponent<Image>()->SetSprite(Sprite::Load(name));
        ASSERT_LE(Draw().textureBytes, MostBytes);
        // The corner pixel of a picture of 300, where a neighbour's raster would show first if the
        // two overlapped.
        ASSERT_EQ(At(149, 149), shade);
        ASSERT_EQ(At(9, 509), Red);
    }
}

TEST_F(RenderTest, ReleasingLetsGoOfWhatNothingShowsAndKeepsWhatIsOnScreen)
{
    AddPicture("big", 700, "<rect width='700' height='700' fill='#00ff00'/>");
    Node* screen = Show("<Image sprite='red' y='500'/><Image name='Big' sprite='big' size='700'/>");
    const std::size_t withBig = Draw().textureBytes;
    screen->Find("Big")->Destroy();
    Draw();
    Draw();
    // Frames alone do not free the raster of a destroyed image; its memory stays until a release
    // is asked for.
    EXPECT_EQ(Draw().textureBytes, withBig);

    m_engine.GetDisplay().ReleaseUnused();
    EXPECT_LT(Draw().textureBytes, withBig);
    EXPECT_EQ(At(9, 509), Red);
    // The picture is read again when it is wanted again.
    Show("<Image sprite='big' size='700'/>");
    Draw();
    EXPECT_EQ(At(0, 0), Green);
}

TEST_F(RenderTest, AnImageShownAgainAfterItsRasterWasLetGoDrawsItsOwnPicture)
{
    AddPicture("green", 20, "<rect width='20' height='20' fill='#0f0'/>");
    Node* screen = Show("<Image name='Red' sprite='red'/>");
    Node* red = screen->Find("Red");
    Draw();
    // Two frames pass without the image, so the release that follows finds its raster unused.
    red->SetActive(false);
    Draw();
    Draw();
    m_engine.GetDisplay().ReleaseUnused();
    // Takes the room that the red raster had.
    Show("<Image sprite='green' y='500'/>");
    Draw();
    // The image was drawn from a place that may now hold the green raster, so it has to ask for
    // its own again instead of going by the old place.
    red->SetActive(true);
    Draw();
    EXPECT_EQ(At(0, 0), Red);
    EXPECT_EQ(At(0, 500), Green);
}

TEST_F(RenderTest, WhatAFrameKeepsFromAnEarlierOneShowsEachChangeOnTheNextFrame)
{
    AddPicture("green", 20, "<rect width='20' height='20' fill='#0f0'/>");
    const auto image = [](Node& screen, const char* name) { return screen.Find(name)->GetComponent<Image>(); };
    // White at half opacity over black gives 128, give or take one for rounding.
    const auto isGrey = [this](int x, int y) { return std::abs(static_cast<int>(At(x, y) & 0xFF) - 128) <= 1; };
    // Filled in by the loop before each change, and read through references by the checks for the
    // new text and for the release.
    std::size_t rastersMade = 0;
    int bluePixels = 0;
    // Each change, made once the frames have kept what it changes, and what the next frame must show.
    const std::tuple<const char*, std::function<void(Node&)>, std::function<bool()>> cases[] = {
        {"moved",
         [](Node& screen) {
             screen.Find("Picture")->SetAnchoredPosition({-100, 100});
         },
         [&] { return At(-100, 100) == Red && At(-100, 0) == Black; }},
        {"recoloured", [&](Node& screen) { image(screen, "Plain")->SetColor(Color::FromRgb(Green)); },
         [&] { return At(100, 0) == Green; }},
        {"faded", [](Node& screen) { screen.Find("Group")->SetOpacity(0.5f); }, [&] { return isGrey(100, 0); }},
        {"re-textured", [&](Node& screen) { image(screen, "Picture")->SetSprite(Sprite::Load("green")); },
         [&] { return At(-100, 0) == Green; }},
        {"re-parented", [](Node& screen) { screen.Find("Picture")->SetParent(screen.Find("Aside")); },
         [&] { return At(-100, -300) == Red && At(-100, 0) == Black; }},
        {"resized",
         [](Node& screen) {
             // Widens the image's reach from 80 to 120 to 50 to 150, so x = 140 turns white.
             screen.Find("Plain")->SetSize({100, 100});
         },
         [&] { return At(140, 0) == White; }},
        {"retold", [](Node& screen) { screen.Find("Label")->GetComponent<Text>()->SetText("WWW"); },
         [&] { return Count(Blue) > 2 * bluePixels; }},
        // Sending a kept graphic again counts its rasters as drawn, so that they are not let go as unused.
        {"released", [this](Node&) { m_engine.GetDisplay().ReleaseUnused(); },
         [&] { return At(-100, 0) == Red && m_engine.GetDisplay().Statistics().rastersMade == rastersMade; }},
    };
    for (const auto& [change, make, shows] : cases) {
        Node* screen = Show(R"(<Rect name="Group" anchor="fill">
                <Image name="Picture" sprite="red" size="40" position="-100 0"/>
                <Image name="Plain" color="#FFFFFF" size="40" position="100 0"/>
                <Text name="Label" text="I" color="#0000FF" fontSize="40" size="300 60" position="0 200"/>
            </Rect>
            <Rect name="Aside" position="0 -300"/>)");
        m_engine.GetDisplay().ReleaseUnused();
        // The second frame keeps what it paints as the first did, and the next ones send it again.
        for (int frame = 0; frame < 3; ++frame)
            Draw();
        const DrawStatistics still = Draw();
        // Picture, plain image and label must all be kept by now, or the case would not test a
        // change to something kept.
        ASSERT_EQ(still.keptGraphics, 3) << change;
        rastersMade = still.rastersMade;
        bluePixels = Count(Blue);
        make(*screen);
        // A single frame, because a change that showed one frame late would be a failure.
        Draw();
        EXPECT_TRUE(shows()) << change;
        screen->Destroy();
    }
}

TEST_F(RenderTest, AKeptLabelPartlyUnderACoverShowsAllThatPeepsOut)
{
    AddPicture("stone", 32, "<rect width='32' height='32' fill='#808080'/>");
    // The cover hides the red square and the first glyph wholly, and the second glyph in part. Sent again, the glyphs
    // go as one polygon, which is left out only when all of them are hidden, and which moves down whole when the red
    // square before it is left out.
    Show(R"(<Image sprite="red" size="40" x="-60"/>
            <Text text="WWWW" color="#0000FF" fontSize="40" size="300 60"/>
            <Image sprite="stone" size="100" x="-60"/>)");
    const DrawStatistics first = Draw();
    const int blue = Count(Blue);
    // Without visible letters the later comparison of blue counts would hold for nothing.
    ASSERT_GT(blue, 0);
    for (int frame = 0; frame < 3; ++frame)
        Draw();
    // The hidden red square still counts as kept, though none of its pixels are painted.
    EXPECT_EQ(Draw().keptGraphics, 3);
    EXPECT_EQ(Count(Blue), blue);
    EXPECT_EQ(Count(Red), 0);
    EXPECT_EQ(Draw().drawCalls, first.drawCalls);
}

TEST_F(RenderTest, BrokenPicturesNameTheirFileAndLineOnce)
{
    AddAsset("sizeless.svg", "\n<svg xmlns='http://www.w3.org/2000/svg'/>");
    AddPicture("torn", 10, "\n\n<g></h>");
    EXPECT_FALSE(Sprite::Load("missing"));
    EXPECT_FALSE(Sprite::Load("sizeless"));
    Show("<Image sprite='torn'/>");
    Draw();
    // Asking again for a picture already found to be broken fails without a second message. The
    // sprite that was not found at all leaves none either.
    EXPECT_FALSE(Sprite::Load("torn").Check());
    EXPECT_THAT(m_log.Errors(), ElementsAre(HasSubstr("sizeless.svg:2"), HasSubstr("torn.svg:3")));
    m_log.Clear();
}

TEST_F(RenderTest, ParticlesFlyEndOnTimeAndStartAgainWithTheirNode)
{
    Node* screen = Show(R"(
        <ParticleSystem sprites="red" burst="1" velocity="400" direction="90" lifetime="0.6" fadeOut="0"/>
        <ParticleSystem sprites="red" rate="10" loop="true" lifetime="0.2" x="200"/>)");
    const auto systems = screen->GetComponentsInChildren<ParticleSystem>();
    Draw(0.25);
    // After 0.25 seconds at 400 a second, straight up, the particle is 100 above its start.
    EXPECT_EQ(At(0, 100), Red);
    EXPECT_EQ(At(0, 0), Black);
    Draw(0.25);
    Draw(0.25);
    // 0.75 seconds have passed, more than the lifetime of 0.6, and this system does not loop.
    EXPECT_FALSE(systems.at(0)->IsPlaying());
    EXPECT_EQ(At(200, 0), Red);

    systems.at(1)->Stop();
    // Stopping ends the making of new particles, but those in flight live on, so the system still
    // plays until the next 0.25 seconds outlast their 0.2.
    EXPECT_TRUE(systems.at(1)->IsPlaying());
    Draw(0.25);
    EXPECT_FALSE(systems.at(1)->IsPlaying());
    EXPECT_EQ(Count(Red), 0);

    // Switching the node off and on starts the burst anew, so the particle is back at its starting
    // point.
    screen->SetActive(false);
    screen->SetActive(true);
    Draw();
    EXPECT_EQ(At(0, 0), Red);
}
