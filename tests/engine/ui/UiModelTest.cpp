/*
 * Builds small trees of UI objects in code and checks the numbers they give: rectangle sizes,
 * positions, clicks, clamped values and laid-out children. A rectangle's size comes from its
 * anchors, its sizeDelta and the nearest rectangle above it, so most tests change something higher
 * up and read the result lower down. Position is shared with the Transform, and the tests write it
 * from either side. Sizes and clicks answer straight after the call, while the size fitter and the
 * clean-up between layout cases are given a frame.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "support/RuntimeFixture.h"

namespace engine {
namespace {

class UiModelTest : public testing_support::RuntimeFixture {
protected:
    // Parents the object before it gets its RectTransform, so the rectangle starts life under the
    // right parent. A null parent makes a root, whose size is then given by sizeDelta alone.
    static GameObject* Node(const char* name, GameObject* parent) {
        GameObject* node = GameObject::Create(name);
        if (parent) node->transform()->SetParent(parent->transform(), false);
        node->AddComponent<RectTransform>();
        return node;
    }
};

TEST_F(UiModelTest, RectFollowsAnchorsPivotAndTheParentSize) {
    GameObject* root = Node("root", nullptr);
    root->GetComponent<RectTransform>()->SetSizeDelta({1280.0f, 720.0f});

    GameObject* stretched = Node("stretched", root);
    auto* fill = stretched->GetComponent<RectTransform>();
    fill->SetAnchorMin({0.0f, 0.0f});
    fill->SetAnchorMax({1.0f, 1.0f});
    // With stretched anchors sizeDelta is added to the parent's size: 1280 - 40 = 1240 and 720 -
    // 20 = 700. The rect is measured from the pivot, here the centre, so it starts at -620, -350.
    fill->SetSizeDelta({-40.0f, -20.0f});
    EXPECT_EQ(fill->rect(), Rect(-620.0f, -350.0f, 1240.0f, 700.0f));

    GameObject* fixed = Node("fixed", stretched);
    auto* box = fixed->GetComponent<RectTransform>();
    box->SetSizeDelta({200.0f, 50.0f});
    // Pivot (0, 1) is the top left corner, so the rect runs right from 0 and down to -50.
    box->SetPivot({0.0f, 1.0f});
    EXPECT_EQ(box->rect(), Rect(0.0f, -50.0f, 200.0f, 50.0f)) << "point anchors: the size is sizeDelta";

    box->SetAnchorMin({0.0f, 0.5f});
    box->SetAnchorMax({0.5f, 0.5f});
    // The anchors now span half of the parent's 1240, which is 620. To reach a width of 700,
    // sizeDelta has to supply the remaining 80.
    box->SetSizeWithCurrentAnchors(0, 700.0f);
    EXPECT_FLOAT_EQ(box->width(), 700.0f);
    EXPECT_FLOAT_EQ(box->sizeDelta().x, 80.0f);

    root->GetComponent<RectTransform>()->SetSizeDelta({640.0f, 720.0f});
    EXPECT_FLOAT_EQ(fill->width(), 600.0f) << "a parent's change shows at once";
}

// The rect is kept between changes: every way a rectangle's size can change from above must
// reach the rectangles below, read or not in between.
TEST_F(UiModelTest, KeptRectsFollowEveryChangeAbove) {
    auto stretch = [](GameObject* node) {
        auto* rect = node->GetComponent<RectTransform>();
        rect->SetAnchorMin({0.0f, 0.0f});
        rect->SetAnchorMax({1.0f, 1.0f});
        rect->SetSizeDelta({0.0f, 0.0f});
        return rect;
    };
    GameObject* small = Node("small", nullptr);
    small->GetComponent<RectTransform>()->SetSizeDelta({100.0f, 50.0f});
    GameObject* large = Node("large", nullptr);
    large->GetComponent<RectTransform>()->SetSizeDelta({800.0f, 400.0f});
    GameObject* panel = Node("panel", small);
    stretch(panel);
    // a plain object between the panel and the leaf: the leaf's parent rectangle is the panel
    GameObject* plain = GameObject::Create("plain");
    plain->transform()->SetParent(panel->transform(), false);
    GameObject* leaf = Node("leaf", plain);
    auto* rect = stretch(leaf);
    // Reading here makes the leaf work out its rect before anything above changes, so a kept value
    // that was not renewed would show up as 100 in the checks below.
    EXPECT_FLOAT_EQ(rect->width(), 100.0f);

    small->GetComponent<RectTransform>()->SetSizeDelta({120.0f, 50.0f});
    EXPECT_FLOAT_EQ(rect->width(), 120.0f) << "a size two levels up, through a plain object";
    // Half of the 120 wide parent is 60. The same anchors give 400 under the 800 wide one after
    // the next move.
    panel->GetComponent<RectTransform>()->SetAnchorMax({0.5f, 1.0f});
    EXPECT_FLOAT_EQ(rect->width(), 60.0f) << "the anchors of the parent";
    panel->transform()->SetParent(large->transform(), false);
    EXPECT_FLOAT_EQ(rect->width(), 400.0f) << "the parent's parent changed";
    plain->transform()->SetParent(small->transform(), false);
    EXPECT_FLOAT_EQ(rect->width(), 120.0f) << "a plain object moved to another rectangle";
    // The new rectangle becomes the leaf's nearest one in place of "small", without the leaf
    // itself being touched. Its anchors are a point, so its size is its sizeDelta of 30 x 30.
    auto* between = plain->AddComponent<RectTransform>();
    between->SetSizeDelta({30.0f, 30.0f});
    EXPECT_FLOAT_EQ(rect->width(), 30.0f) << "a rectangle added between";
    between->SetPivot({0.0f, 0.0f});
    EXPECT_EQ(rect->rect(), Rect(-15.0f, -15.0f, 30.0f, 30.0f)) << "a pivot above moves nothing of the size";
}

TEST_F(UiModelTest, ButtonRunsItsActionOnlyWhenItCanInteract) {
    GameObject* panel = Node("panel", nullptr);
    auto* group = panel->AddComponent<CanvasGroup>();
    GameObject* node = Node("button", panel);
    auto* button = node->AddComponent<Button>();
    int clicks = 0;
    button->SetOnClick([&clicks] { ++clicks; });

    EXPECT_TRUE(button->Click());
    button->SetInteractable(false);
    EXPECT_FALSE(button->Click());
    // Each cause of refusal is undone before the next is set, so every failed click has exactly
    // one reason.
    button->SetInteractable(true);
    group->SetInteractable(false);
    EXPECT_FALSE(button->Click()) << "a locked group above stops it";
    group->SetInteractable(true);
    panel->SetActive(false);
    EXPECT_FALSE(button->Click()) << "hidden";
    panel->SetActive(true);
    button->SetEnabled(false);
    EXPECT_FALSE(button->Click());
    // The count shows that the refused clicks did not run the action either, which their return
    // value alone would not prove.
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiModelTest, ButtonActionMayDestroyTheButtonsOwnWindow) {
    GameObject* window = Node("window", nullptr);
    auto* button = Node("button", window)->AddComponent<Button>();
    // The action captures a raw pointer, which cannot tell that its object is gone. The Ref can,
    // and turns false once the window is destroyed.
    Ref<GameObject> windowRef(window);
    // The window, and the button with it, is destroyed while Click is still running, so Click has
    // to finish and return true without relying on the button after the action.
    button->SetOnClick([window] { DestroyImmediate(window); });
    EXPECT_TRUE(button->Click());
    EXPECT_FALSE(windowRef);
    Frames(1);
}

TEST_F(UiModelTest, FillAmountAndAlphaStayInRange) {
    auto* image = Node("image", nullptr)->AddComponent<Image>();
    // Pairs of input and expected value. NaN needs its own case because comparisons with it are
    // false, so a plain clamp could let it through.
    const float cases[][2] = {{0.25f, 0.25f}, {-1.0f, 0.0f}, {3.0f, 1.0f}, {std::nanf(""), 0.0f}};
    for (const auto& c : cases) {
        image->SetFillAmount(c[0]);
        EXPECT_FLOAT_EQ(image->fillAmount(), c[1]) << c[0];
    }

    GameObject* outer = Node("outer", nullptr);
    outer->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    GameObject* inner = Node("inner", outer);
    // The 2.0 counts as 1, giving 0.5 x 1 = 0.5. Multiplied as given, the two would make 1.0.
    inner->AddComponent<CanvasGroup>()->SetAlpha(2.0f);
    EXPECT_FLOAT_EQ(CanvasGroup::AlphaAt(inner), 0.5f) << "groups multiply, each kept in 0..1";
}

// The rectangle keeps no position of its own: anchoredPosition is the Transform's local
// position seen from the anchors' reference point.
TEST_F(UiModelTest, AnchoredPositionIsTheTransformsPositionFromTheAnchors) {
    GameObject* root = Node("root", nullptr);
    auto* area = root->GetComponent<RectTransform>();
    area->SetSizeDelta({400.0f, 200.0f});
    GameObject* corner = Node("corner", root);
    auto* badge = corner->GetComponent<RectTransform>();
    badge->SetAnchorMin({1.0f, 1.0f});
    badge->SetAnchorMax({1.0f, 1.0f});
    badge->SetPivot({1.0f, 1.0f});
    badge->SetSizeDelta({20.0f, 20.0f});
    // The parent's top right corner lies at (200, 100) from its centre, and 10 in from there on
    // both axes is (190, 90).
    badge->SetAnchoredPosition({-10.0f, -10.0f});
    EXPECT_EQ(corner->transform()->localPosition(), Vector3(190.0f, 90.0f, 0.0f)) << "top right of a centred parent";

    corner->transform()->SetLocalPosition({150.0f, 50.0f, 3.0f});
    EXPECT_EQ(badge->anchoredPosition(), Vector2(-50.0f, -50.0f)) << "moving the transform moves the rectangle";
    badge->SetAnchoredPosition({-10.0f, -10.0f});
    EXPECT_FLOAT_EQ(corner->transform()->localPosition().z, 3.0f) << "depth stays the transform's";

    // Half of 600 x 300 is (300, 150), so the same offset of -10 now lands on (290, 140). The
    // stored local position has to be moved along with the parent's size.
    area->SetSizeDelta({600.0f, 300.0f});
    EXPECT_EQ(badge->anchoredPosition(), Vector2(-10.0f, -10.0f));
    EXPECT_EQ(corner->transform()->position(), Vector3(290.0f, 140.0f, 3.0f)) << "the badge follows the growing corner";
    // With its pivot at the bottom left, the parent's far corner is at (600, 300) instead of (300,
    // 150).
    area->SetPivot({0.0f, 0.0f});
    EXPECT_EQ(corner->transform()->localPosition(), Vector3(590.0f, 290.0f, 3.0f)) << "and a moved pivot";

    // re-parenting: without world stays the anchoredPosition is kept, with it the world position
    GameObject* other = Node("other", nullptr);
    other->GetComponent<RectTransform>()->SetSizeDelta({100.0f, 100.0f});
    corner->transform()->SetParent(other->transform(), false);
    EXPECT_EQ(badge->anchoredPosition(), Vector2(-10.0f, -10.0f));
    EXPECT_EQ(corner->transform()->localPosition(), Vector3(40.0f, 40.0f, 3.0f));
    const Vector3 world = corner->transform()->position();
    corner->transform()->SetParent(root->transform(), true);
    EXPECT_EQ(corner->transform()->position(), world);

    // under a parent without a rectangle the local position is the anchoredPosition
    GameObject* plain = GameObject::Create("plain");
    GameObject* loose = GameObject::Create("loose");
    loose->transform()->SetParent(plain->transform(), false);
    auto* looseRect = loose->AddComponent<RectTransform>();
    looseRect->SetAnchoredPosition({7.0f, 8.0f});
    EXPECT_EQ(loose->transform()->localPosition(), Vector3(7.0f, 8.0f, 0.0f));
}

TEST_F(UiModelTest, LayoutGroupsPlaceActiveChildrenWithPaddingSpacingAndExpansion) {
    struct Case {
        LayoutGroup::Kind kind;
        bool expandWidth, expandHeight;
        // the rects of the three children, as (left, top, width, height) in the group's top-left frame
        Rect expected[3];
        Vector2 preferred;  // their own sizes (50 x 20) with padding and spacing
    };
    // Vertical rows step by 20 + 8, so the tops are 5, 33 and 61, and the height is 5 + 3 x 20 + 2
    // x 8 + 5 = 86. The grid's third cell wraps to 5 + 40 + 8 = 53, as three cells would need 316
    // of the 280. Expanded axes prefer the group's full extent: 3 x 88 + 2 x 8 + 20 = 300.
    const Case cases[] = {
        {LayoutGroup::Kind::Vertical, false, false, {{10, 5, 50, 20}, {10, 33, 50, 20}, {10, 61, 50, 20}}, {70, 86}},
        {LayoutGroup::Kind::Vertical, true, false, {{10, 5, 280, 20}, {10, 33, 280, 20}, {10, 61, 280, 20}}, {300, 86}},
        // 300 wide less padding 20 and two gaps of 8: 88 each
        {LayoutGroup::Kind::Horizontal, true, true, {{10, 5, 88, 190}, {106, 5, 88, 190}, {202, 5, 88, 190}}, {300, 200}},
        // cells of 100 x 40: two fit in a row of 280
        {LayoutGroup::Kind::Grid, false, false, {{10, 5, 100, 40}, {118, 5, 100, 40}, {10, 53, 100, 40}}, {228, 98}},
    };
    for (const Case& c : cases) {
        GameObject* root = Node("group", nullptr);
        root->GetComponent<RectTransform>()->SetSizeDelta({300.0f, 200.0f});
        auto* group = root->AddComponent<LayoutGroup>();
        group->SetKind(c.kind);
        group->SetPadding({10.0f, 10.0f, 5.0f, 5.0f});
        group->SetSpacing({8.0f, 8.0f});
        group->SetCellSize({100.0f, 40.0f});
        group->SetChildForceExpand(c.expandWidth, c.expandHeight);
        RectTransform* children[3];
        for (auto*& child : children) {
            child = Node("child", root)->GetComponent<RectTransform>();
            child->SetSizeDelta({50.0f, 20.0f});
        }
        // If it were counted, each share of the expanded row would drop from 88 to (280 - 24) / 4
        // = 64.
        Node("hidden", root)->SetActive(false);  // takes no place
        group->Rebuild();
        for (int i = 0; i < 3; ++i) {
            // Positions are taken from the group's centre with y up, the expected rects from its
            // top left with y down. A 50 x 20 child centred at (-115, 85) gives -115 - 25 + 150 =
            // 10 and 100 - (85 - 10 + 20) = 5.
            const Rect r = children[i]->rect();
            const Vector3 p = children[i]->transform()->localPosition();
            // from the group's centre to its top-left frame
            const Rect placed(p.x + r.x + 150.0f, 100.0f - (p.y + r.y + r.height), r.width, r.height);
            EXPECT_EQ(placed, c.expected[i]) << static_cast<int>(c.kind) << " child " << i;
        }
        EXPECT_EQ(group->PreferredSize(), c.preferred) << static_cast<int>(c.kind);
        // a fitter on the group keeps the rectangle at that size
        root->AddComponent<ContentSizeFitter>()->SetFit(true, true);
        // The fitted size must not upset the layout it came from: a grid 228 wide has 208 left
        // inside, just enough for two cells and their gap.
        Frames(1);
        EXPECT_EQ(root->GetComponent<RectTransform>()->rect().size(), c.preferred) << static_cast<int>(c.kind);
        Destroy(root);
        Frames(1);
    }
}

}  // namespace
}  // namespace engine
