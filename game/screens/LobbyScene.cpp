/*
 * Builds the lobby out of code instead of a stored scene. RegisterTemplates records how to make
 * the clouds and the diorama; Build creates the camera and the main object. BuildDiorama creates
 * the nodes and hands them to the lobby manager's and the sky's fields as it goes, so the order
 * within each list matters to whoever indexes it. Small helpers make a child node, a picture or a
 * repeated strip, and fixed sorting orders decide what covers what.
 */
#include "screens/LobbyScene.h"

#include <string>

#include "core/SpriteCollectionExtension.h"
#include "core/TouchCtrl.h"
#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/sprites/CollectionSprite.h"
#include "screens/LobbyCloud.h"
#include "screens/LobbyMain.h"
#include "screens/LobbyManager.h"
#include "screens/LobbySky.h"
#include "world/CameraTouchMove.h"

namespace LobbyScene {

namespace {

constexpr const char* kSet = "Lobby";
constexpr int kCloudKinds = 3;

engine::GameObject* Child(engine::Transform* parent, const char* name, engine::Vector3 at) {
    engine::GameObject* node = engine::GameObject::Create(name);
    // The false keeps the node's local values instead of its world placement; the position is then
    // set relative to the parent.
    node->transform()->SetParent(parent, false);
    node->transform()->SetLocalPosition(at);
    return node;
}

// A picture of the lobby set on the backdrop layer at order.
engine::CollectionSprite* Picture(engine::Transform* parent, const char* sprite, engine::Vector3 at, int order,
                                  const char* layer = "BG") {
    engine::GameObject* node = Child(parent, sprite, at);
    auto* shown = node->AddComponent<engine::CollectionSprite>();
    SpriteCollectionExtension::SetSprite(shown, kSet, sprite);
    if (engine::SpriteRenderer* renderer = shown->spriteRenderer()) {
        renderer->SetSortingLayerName(layer);
        renderer->SetSortingOrder(order);
    }
    return shown;
}

// A strip repeated sideways across the whole scene, its bottom edge at bottom.
void Strip(engine::Transform* parent, const char* sprite, float bottom, int order) {
    // Created at the origin first, because the height needed for its placement is known only from
    // the sprite's bounds.
    engine::CollectionSprite* shown = Picture(parent, sprite, {}, order);
    const float height = shown->bounds().size().y;
    // The node sits at the strip's middle, so half the height is added: a strip 2 units high with
    // its bottom at -0.9 is centred at y 0.1.
    shown->transform()->SetLocalPosition({0.0f, bottom + height * 0.5f, 0.0f});
    // 20 units reach from x -10 to 10, which leaves 3.6 units spare on each side of the 12.8 the
    // camera sees.
    shown->SetTiled({20.0f, height});
}

engine::Ref<engine::Transform> Point(engine::Transform* parent, const char* name, engine::Vector3 at) {
    return Child(parent, name, at)->transform();
}

void RegisterCloud(int kind) {
    const std::string sprite = "cloud_0" + std::to_string(kind);
    // The builder captures the sprite name by value, since it may run after this function has
    // returned and its local string is gone.
    engine::Resources::RegisterTemplate("Objects/LobbyCloud_0" + std::to_string(kind), [sprite](engine::GameObject& root) {
        auto* shown = root.AddComponent<engine::CollectionSprite>();
        SpriteCollectionExtension::SetSprite(shown, kSet, sprite);
        if (engine::SpriteRenderer* renderer = shown->spriteRenderer()) {
            renderer->SetSortingLayerName("BG");
            renderer->SetSortingOrder(2);
        }
        root.AddComponent<LobbyCloud>();
        auto* box = root.AddComponent<engine::BoxCollider>();
        // The collider takes the picture's size; a sprite without width, such as one that was not
        // found, gets a 2 x 1 box instead of an empty one.
        box->SetSize(shown->bounds().size().x > 0.0f ? engine::Vector2(shown->bounds().size().x, shown->bounds().size().y)
                                                     : engine::Vector2(2.0f, 1.0f));
    });
}

// The diorama under the lobby manager: backdrop, camp, roster slots and the points the hub
// floats its buttons over. The camera sees x -6.4..6.4 and y -3.6..3.6 at 16:9.
void BuildDiorama(engine::GameObject& root) {
    auto* lobby = root.AddComponent<LobbyManager>();
    engine::Transform* scene = root.transform();

    engine::Transform* backdrop = Child(scene, "Backdrop", {})->transform();
    // Orders rise from back to front: sky 0, sun 1, clouds 2 (set in RegisterCloud), far hills 3,
    // near hills 4, ground 5. Clouds therefore pass in front of the sun and behind the hills; a
    // new layer has to keep this gap for them.
    Strip(backdrop, "sky", -0.2f, 0);
    Picture(backdrop, "sun", {0.1f, 2.25f, 0.0f}, 1);
    Strip(backdrop, "hills_far", -0.1f, 3);
    Strip(backdrop, "hills_near", -0.9f, 4);
    Strip(backdrop, "ground", -4.6f, 5);

    auto* sky = Child(scene, "Sky", {})->AddComponent<LobbySky>();
    for (int kind = 1; kind <= kCloudKinds; ++kind) {
        // The name must match the one RegisterCloud builds, with kind running from 1 to
        // kCloudKinds in both places.
        sky->CloudTemplates.emplace_back(engine::Resources::Load<engine::Template>("Objects/LobbyCloud_0" + std::to_string(kind)));
    }

    // the camp; standing pieces sort with the roster by their foot
    engine::Transform* camp = Child(scene, "Camp", {})->transform();
    // Camp pieces start at order 6, above the ground's 5, and whatever is mounted on a piece has a
    // higher order than the piece itself.
    Picture(camp, "tower", {-5.5f, -0.7f, 0.0f}, 6);
    Picture(camp, "van", {-3.3f, -1.0f, 0.0f}, 7);
    Picture(camp, "tent", {4.5f, -0.8f, 0.0f}, 6);
    Picture(camp, "flag", {2.7f, -1.0f, 0.0f}, 7);
    Picture(camp, "lamp", {0.9f, -1.1f, 0.0f}, 7);
    Picture(camp, "crates", {5.7f, -1.6f, 0.0f}, 8);
    Picture(camp, "screen_board", {-1.2f, -0.9f, 0.0f}, 7);
    for (const char* picture : {"screen_live", "screen_chat", "screen_hearts"}) {
        // The three pictures lie on the same spot at the same order, one above the board's 7. All
        // start active here, so showing one at a time is left to the manager's screen loop.
        lobby->ScreenBoard.emplace_back(Picture(camp, picture, {-1.2f, -0.45f, 0.0f}, 8)->gameObject());
    }
    Picture(camp, "pc_monitor", {5.55f, -1.0f, 0.0f}, 9);
    for (const char* picture : {"screen_live", "screen_chat", "screen_hearts"}) {
        engine::CollectionSprite* small = Picture(camp, picture, {5.55f, -0.92f, 0.0f}, 10);
        // The monitor uses the same pictures as the board, shrunk to 36 percent to fit it.
        small->transform()->SetLocalScale({0.36f, 0.36f, 1.0f});
        lobby->ScreenPC.emplace_back(small->gameObject());
    }
    // on-air lights on the van's roof and the tower's top
    for (engine::Vector3 at : {engine::Vector3(-2.55f, 0.25f, 0.0f), engine::Vector3(-5.5f, 2.68f, 0.0f)}) {
        // Each red light has a green twin at the same place and order, and both lists grow
        // together, so equal indexes mean the same lamp. Only one colour of a pair should be
        // active at a time.
        lobby->LightRed.emplace_back(Picture(camp, "light_red", at, 9)->gameObject());
        lobby->LightGreen.emplace_back(Picture(camp, "light_green", at, 9)->gameObject());
    }

    // the roster stands on the grass in two staggered rows
    lobby->ObjectNode = Child(scene, "ObjectNode", {})->transform();
    engine::Transform* slots = Child(scene, "Slots", {})->transform();
    for (int i = 0; i < kSlotCount; ++i) {
        // Seven slots at 1.2 spacing run from x -3.6 to 3.6, with slot 3 at the centre. Even slots
        // stand at y -2.3, odd ones a quarter unit higher; changing kSlotCount shifts the row off
        // centre unless the start changes too.
        const float x = -3.6f + 1.2f * static_cast<float>(i);
        const float y = i % 2 == 0 ? -2.3f : -2.05f;
        lobby->Slots.push_back(Point(slots, ("Slot" + std::to_string(i)).c_str(), {x, y, 0.0f}));
    }
    engine::Transform* points = Child(scene, "Points", {})->transform();
    lobby->PointShop = Point(points, "PointShop", {-3.3f, 0.0f, 0.0f});
    lobby->PointRanking = Point(points, "PointRanking", {-5.5f, 1.55f, 0.0f});
    lobby->PointChallenge = Point(points, "PointChallenge", {2.7f, 0.55f, 0.0f});
    lobby->PointTraining = Point(points, "PointTraining", {0.9f, 0.35f, 0.0f});
    lobby->PointCollection = Point(points, "PointCollection", {4.35f, 0.0f, 0.0f});
    lobby->PointEquipment = Point(points, "PointEquipment", {5.6f, -0.55f, 0.0f});
    lobby->PointSelectYourChar = Point(points, "PointSelectYourChar", {-1.2f, 0.35f, 0.0f});
    lobby->PointDragon = Point(points, "PointDragon", {-4.9f, -2.6f, 0.0f});
    lobby->PointPet = Point(points, "PointPet", {-2.3f, -2.9f, 0.0f});
    lobby->ToRun = Point(points, "ToRun", {3.4f, -3.0f, 0.0f});

    lobby->TouchCtrl = root.AddComponent<TouchCtrl>();
}

}  // namespace

void RegisterTemplates() {
    // Clouds are registered first, because BuildDiorama loads their templates by name.
    for (int kind = 1; kind <= kCloudKinds; ++kind) RegisterCloud(kind);
    engine::Resources::RegisterTemplate("Prefab/LobbyManager", BuildDiorama);
}

void Build() {
    engine::GameObject* eye = engine::GameObject::Create("Main Camera");
    // the drag fits and places the camera when it wakes: it wakes once its offset is set
    eye->SetActive(false);
    eye->SetTag("MainCamera");
    eye->transform()->SetPosition({0.0f, 0.0f, -10.0f});
    auto* camera = eye->AddComponent<engine::Camera>();
    // This is half the visible height: 7.2 units in all, and 12.8 across at 16:9, the area the
    // diorama's positions are laid out for.
    camera->SetOrthographicSize(3.6f);
    camera->SetBackgroundColor(engine::Color(0.36f, 0.67f, 0.93f, 1.0f));
    auto* drag = eye->AddComponent<CameraTouchMove>();
    drag->Offset = {0.0f, 0.0f, -10.0f};
    eye->SetActive(true);
    engine::GameObject::Create("LobbyMain")->AddComponent<LobbyMain>();
}

}  // namespace LobbyScene
