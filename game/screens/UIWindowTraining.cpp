/*
 * Fills a scrolling two-column grid with the training table's rows. The template sets up the grid
 * and hands its scroll view to the window; each showing then rebuilds the list of row pointers and
 * gives it to the inherited InitList.
 */
#include "screens/UIWindowTraining.h"

#include "data/TRANING_INFO.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/LayoutGroup.h"
#include "screens/FrontArt.h"
#include "screens/LobbyWindowArt.h"
#include "ui/UIArt.h"
#include "ui/UIBuilder.h"

void UIWindowTraining::Show() {
    UIWindow::Show();
    // Showing the window again would otherwise append the whole table a second time.
    DataList.clear();
    // The list holds pointers into the table's own storage, so it is valid only while those rows
    // stay in place.
    for (const TraningInfo& row : TRANING_INFO::Table()->DataList()) DataList.push_back(&row);
    InitList(0, true, false);
}

void UIWindowTraining::RegisterTemplate() {
    engine::Resources::RegisterTemplate("UI/Windows/UIWindowTraining", [](engine::GameObject& root) {
        FrontArt::StretchRoot(root);
        auto* window = root.AddComponent<UIWindowTraining>();
        window->IsPopup = true;
        auto* texts = root.AddComponent<FrontArt::KeyedTexts>();
        engine::GameObject& node = LobbyWindowArt::Frame(root, *window, *texts, "txt_lobby_training");

        // the courses, two to a row
        engine::ScrollRect* scroll =
            UIBuilder::ScrollList(node, "Scroll", {0.5f, 0.0f}, {1160.0f, 570.0f}, {0.0f, 30.0f}, true, 10.0f);
        UIBuilder::AddImage(scroll->GetComponent<engine::RectTransform>(), UIArt::Panel, LobbyWindowArt::kWell, true);
        auto* grid = scroll->content()->GetComponent<engine::LayoutGroup>();
        // The grid takes its cell size from LayoutItemTraining's constants, so a resized cell
        // needs no change here, though the scroll's 1160 width must still hold two.
        grid->SetKind(engine::LayoutGroup::Kind::Grid);
        grid->SetCellSize({LayoutItemTraining::kWidth, LayoutItemTraining::kHeight});
        grid->SetSpacing({16.0f, 16.0f});
        grid->SetPadding({12.0f, 12.0f, 16.0f, 16.0f});
        window->ScrollView = scroll;
        root.SetActive(false);
    });
}
