/*
 * Leads a game through its pages, from the title to the tutorial, and judges whether what shows on
 * each can be read. The tour calls its callback once a page is up, and the callback may take a
 * picture, check the page or list its texts. The checks rest on one list of visible graphics in
 * drawing order, from which it follows what covers what and which panel lies behind a text.
 * Positions are compared in screen pixels, with half a pixel of slack for rounding. The planet is
 * the exception to plain rectangles: its outline is worked out from the backdrop's camera and
 * tested as a convex polygon.
 */
#include "play/page_tour.h"

#include <cstdlib>

#include "engine/localisation/localised_text.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/touch_controls.h"
#include "game/flow/round/game_over_manager.h"
#include "game/flow/round/pause_menu.h"
#include "game/framework/global_game_variables.h"
#include "game/framework/save/game_data_handler.h"
#include "game/framework/variables.h"
#include "game/interface/loadout/loadout_manager.h"

namespace Tarnwick {
namespace {

// Joins the names from the root down, as in `Interface/HUD/Frame`. Siblings of the same name share
// a path.
std::string PathOf(const Object& object) {
    return object.Parent() ? PathOf(*object.Parent()) + "/" + object.name : object.name;
}

// The graphic's own alpha times that of the groups around it: 0.8 in a group at 0.5 gives 0.4,
// which shows but is too faint for a panel.
float Opacity(const Graphic& graphic) {
    return graphic.color.a * GroupEffect::Of(graphic.Owner()).alpha;
}

bool Shown(const Graphic& graphic) {
    const auto* text = dynamic_cast<const Text*>(&graphic);
    return graphic.IsLive() && (!text || !text->GetText().empty()) && Opacity(graphic) > 0.05f;
}

// Half a pixel of slack on each side: an outer edge at 10 still contains an inner one at 9.6, and
// equal rectangles contain each other.
bool Contains(const Rect& outer, const Rect& inner) {
    return outer.min.x <= inner.min.x + 0.5f && outer.min.y <= inner.min.y + 0.5f &&
           inner.Max().x <= outer.Max().x + 0.5f && inner.Max().y <= outer.Max().y + 0.5f;
}

/// What every live canvas shows, in the order in which it is drawn: canvas by canvas, each in tree order.
std::vector<Graphic*> Drawn(World& world) {
    std::vector<Canvas*> canvases;
    for (Object* root : world.Roots()) {
        if (!root->IsActive()) continue;
        std::vector<Ref<Canvas>> found;
        root->CollectInChildren(found);
        for (const Ref<Canvas>& canvas : found) {
            // A canvas inside another is left out, since its graphics are collected with the outer
            // one's; taking both would list them twice and upset the drawing order.
            const Object* parent = canvas->Owner().Parent();
            if (canvas->IsLive() && !(parent && parent->GetInParents<Canvas>()))
                canvases.push_back(canvas.Get());
        }
    }
    // Stable, so that canvases of equal order keep the order of their roots; what counts as
    // covered depends on it.
    std::ranges::stable_sort(canvases, {}, [](const Canvas* canvas) { return canvas->sortingOrder; });
    std::vector<Graphic*> drawn;
    for (Canvas* canvas : canvases) {
        std::vector<Ref<Graphic>> graphics;
        canvas->Owner().CollectInChildren(graphics);
        for (const Ref<Graphic>& graphic : graphics) {
            if (graphic && Shown(*graphic)) drawn.push_back(graphic.Get());
        }
    }
    return drawn;
}

/// Whether something nearly opaque drawn after this covers it whole.
bool Covered(const std::vector<Graphic*>& drawn, std::vector<Graphic*>::const_iterator each) {
    const Rect bounds = (*each)->Rectangle().ScreenBounds();
    // One image must cover the whole rectangle by itself; two that hide half each do not count.
    // The search starts after the graphic, so the last one drawn is never covered.
    return std::any_of(each + 1, drawn.end(), [&](const Graphic* above) {
        return dynamic_cast<const Image*>(above) && Opacity(*above) >= 0.75f &&
               Contains(above->Rectangle().ScreenBounds(), bounds);
    });
}

/// The texts that show: those that nothing nearly opaque drawn after them covers whole.
std::vector<Text*> TextsShown(World& world) {
    const std::vector<Graphic*> drawn = Drawn(world);
    std::vector<Text*> shown;
    for (auto each = drawn.begin(); each != drawn.end(); ++each) {
        auto* text = dynamic_cast<Text*>(*each);
        if (text && !Covered(drawn, each)) shown.push_back(text);
    }
    return shown;
}

/// A term's key, a mission objective's id, or a `{token}` that nothing filled in.
bool ShowsRaw(std::string_view text) {
    // The casts matter in both helpers: the character functions are undefined for a negative
    // `char`, which the bytes of UTF-8 text beyond ASCII can be.
    const auto word = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    const auto hex = [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; };
    for (std::size_t at = 0; at < text.size(); ++at) {
        const std::string_view rest = text.substr(at);
        // A prefix counts only at the start of a word and with a letter right after its dot:
        // `Items.Ship` is raw, while a sentence that ends in `Items.` is not.
        const bool startsWord = at == 0 || std::isspace(static_cast<unsigned char>(text[at - 1]));
        for (const std::string_view prefix : {"UI.", "Items.", "Missions."}) {
            if (startsWord && rest.starts_with(prefix) && rest.size() > prefix.size() &&
                std::isalpha(static_cast<unsigned char>(rest[prefix.size()])))
                return true;
        }
        // Eight hex digits, a dash, four more and a dash, as in `0a1b2c3d-4e5f-`, anywhere in the
        // text. The length is tested first, so the fixed positions stay within it.
        if (rest.size() >= 14 && std::all_of(rest.begin(), rest.begin() + 8, hex) && rest[8] == '-' &&
            std::all_of(rest.begin() + 9, rest.begin() + 13, hex) && rest[13] == '-')
            return true;
        // Only letters, digits and underscores may stand between the braces, so `{count}` is
        // caught and `{a b}` is not. An empty `{}` is caught too.
        if (rest.front() == '{') {
            const std::size_t close = rest.find('}');
            if (close != std::string_view::npos && std::all_of(rest.begin() + 1, rest.begin() + close, word))
                return true;
        }
    }
    return false;
}

/// Where the text's glyphs and icons lie on the screen; its rectangle if it has none.
Rect InkBounds(Text& text) {
    const RectTransform& rect = text.Rectangle();
    // Starts inside out, so that the first corner sets both ends. With no quads it stays so, which
    // is how the fallback below knows that there is no ink.
    Vec2 low{std::numeric_limits<float>::max()}, high{std::numeric_limits<float>::lowest()};
    for (const TextQuad& quad : text.Laid().Quads(rect.PixelsPerUnit(), kWhite)) {
        for (const Vec2 corner : {quad.min, quad.max}) {
            const Vec2 at = rect.ToScreen(rect.GetRect().min + corner);
            low = glm::min(low, at);
            high = glm::max(high, at);
        }
    }
    if (low.x > high.x) return rect.ScreenBounds();
    return {low, high - low};
}

// A gap along one axis is enough. An overlap of up to half a pixel still counts as apart: one
// ending at 100 and one beginning at 99.6 pass.
bool Apart(const Rect& a, const Rect& b) {
    return a.Max().x <= b.min.x + 0.5f || b.Max().x <= a.min.x + 0.5f || a.Max().y <= b.min.y + 0.5f ||
           b.Max().y <= a.min.y + 0.5f;
}

// Walks up the parents, beginning with the object itself, so an object is within itself.
bool Within(const Object& object, const Object& above) {
    for (const Object* at = &object; at; at = at->Parent()) {
        if (at == &above) return true;
    }
    return false;
}

/// A panel: an image that is mostly opaque.
bool IsPanel(const Graphic& graphic) {
    // A lower bar than the 0.75 that `Covered` asks: an image at 0.6 is a panel whose edges texts
    // must respect, yet it hides nothing.
    return dynamic_cast<const Image*>(&graphic) && Opacity(graphic) >= 0.5f;
}

/// Where the backdrop's planet shows, as its outline in pixels, if it is in view. Its camera has captured
/// it behind the scene and gone, but stays where it looked from.
std::vector<Vec2> PlanetOnScreen(World& world) {
    Object* planet = world.FindPath("Backdrop/Planet");
    Object* eye = world.FindPath("Backdrop/Backdrop Camera");
    const auto* mesh = planet && planet->IsActive() ? planet->Get<MeshRenderer>() : nullptr;
    const auto* camera = eye ? eye->Get<Camera>() : nullptr;
    if (!mesh || !camera || !mesh->IsLive()) return {};
    // The circle along which the lines from the eye touch the ball.
    const BoundingSphere sphere = mesh->Bounds();
    const Vec3 toward = sphere.centre - eye->Position();
    const float distance = glm::length(toward);
    // From inside the ball no line touches it, and the square root below would be of a negative
    // number.
    if (distance <= sphere.radius) return {};
    const Vec3 axis = toward / distance;
    // The touching circle lies nearer to the eye than the ball's centre and is smaller than the
    // ball. With radius 3 at distance 5, its middle is 5 * (1 - 9/25) = 3.2 away and its own
    // radius is 3 * 4 / 5 = 2.4.
    const Vec3 middle =
        eye->Position() + toward * (1 - sphere.radius * sphere.radius / (distance * distance));
    const float across =
        sphere.radius * std::sqrt(distance * distance - sphere.radius * sphere.radius) / distance;
    // Any direction across the axis will do. When the view runs nearly along y, x is crossed
    // instead, since the product of nearly parallel vectors is too short to normalise reliably.
    const Vec3 side =
        glm::normalize(glm::cross(axis, std::abs(axis.y) < 0.9f ? Vec3{0, 1, 0} : Vec3{1, 0, 0}));
    const Vec3 up = glm::cross(side, axis);
    std::vector<Vec2> outline;
    // The points lie 3.75 degrees apart and the first is not repeated at the end; `Meets` closes
    // the ring itself.
    for (int step = 0; step < 96; ++step) {
        const float angle = glm::two_pi<float>() * static_cast<float>(step) / 96;
        const Vec3 point = middle + (side * std::cos(angle) + up * std::sin(angle)) * across;
        outline.push_back(Vec2(camera->WorldToViewport(point)) * Vec2(world.screenSize));
    }
    return outline;
}

/// Whether a rectangle and a convex outline share any part: no line parts them.
bool Meets(const Rect& rect, const std::vector<Vec2>& outline) {
    const Vec2 corners[] = {rect.min, {rect.Max().x, rect.min.y}, rect.Max(), {rect.min.x, rect.Max().y}};
    // Two convex shapes are apart exactly when they are apart along the normal of one of their
    // edges, so the rectangle's two directions and one normal for each outline edge suffice. The
    // normals need no unit length, as both shapes are projected on the same one. An outline that
    // is not convex would break this.
    std::vector<Vec2> axes{{1, 0}, {0, 1}};
    for (std::size_t at = 0; at < outline.size(); ++at) {
        const Vec2 edge = outline[(at + 1) % outline.size()] - outline[at];
        axes.emplace_back(-edge.y, edge.x);
    }
    for (const Vec2 axis : axes) {
        float low = std::numeric_limits<float>::max(), high = std::numeric_limits<float>::lowest();
        for (const Vec2 point : outline) {
            low = std::min(low, glm::dot(point, axis));
            high = std::max(high, glm::dot(point, axis));
        }
        float rectLow = std::numeric_limits<float>::max(), rectHigh = std::numeric_limits<float>::lowest();
        for (const Vec2 corner : corners) {
            rectLow = std::min(rectLow, glm::dot(corner, axis));
            rectHigh = std::max(rectHigh, glm::dot(corner, axis));
        }
        // Touching is not meeting: spans of 0 to 10 and 10 to 20 count as parted.
        if (rectHigh <= low || high <= rectLow) return false;
    }
    return true;
}

// Shuts the other children as it opens the named one. A name that no child bears, such as an empty
// one, shuts them all.
void OnlyChild(Object& parent, std::string_view name) {
    for (Object* child : parent.Children()) child->SetActive(child->name == name);
}

}  // namespace

// Only the presence of the variable counts, so even an empty value asks for pictures.
bool PicturesWanted() {
    return std::getenv("TARNWICK_TEST_PICTURES") != nullptr;
}

// Keyed by path, so of two visible texts with the same path only the one drawn later is kept.
std::map<std::string, std::string> TextsOnScreen(World& world) {
    std::map<std::string, std::string> texts;
    for (Text* text : TextsShown(world)) texts[PathOf(text->Owner())] = text->GetText();
    return texts;
}

// Uses only expectations that carry on after a failure, so one call reports all that is wrong with
// a page. A page without any visible text fails as well.
void ExpectReadable(PlayWorld& game, std::string_view page) {
    SCOPED_TRACE(page);
    // Comes before any measuring, since the checks below read rectangles and laid-out glyphs.
    Canvas::UpdateAllNow();
    const Vec2 screen(game.screenSize);
    const std::vector<Text*> shown = TextsShown(game);
    EXPECT_FALSE(shown.empty()) << "no text shows";
    const std::vector<Graphic*> drawn = Drawn(game);
    const std::vector<Vec2> planet = PlanetOnScreen(game);
    std::vector<std::pair<std::string, Rect>> placed;
    for (Text* text : shown) {
        const std::string what = fmt::format("{} ({})", PathOf(text->Owner()), text->GetText());
        EXPECT_EQ(text->Laid().MissingGlyphs(), 0) << what;
        EXPECT_FALSE(ShowsRaw(text->GetText())) << what << " shows a raw term or token";
        if (text->Owner().Get<LocalisedText>()) {
            EXPECT_FALSE(text->Laid().Overflows()) << what;
        }
        // A scrolling roll shows only what its mask lets through.
        if (text->Owner().GetInParents<RectMask>()) continue;
        // The ink is measured and not the rectangle, so the empty room around short text cannot
        // count as an overlap.
        const Rect bounds = InkBounds(*text);
        EXPECT_TRUE(bounds.min.x >= -0.5f && bounds.min.y >= -0.5f && bounds.Max().x <= screen.x + 0.5f &&
                    bounds.Max().y <= screen.y + 0.5f)
            << what << " lies outside the picture";
        // Only the texts already placed are compared, so each pair is tested once. Texts under a
        // mask never enter the list.
        for (const auto& [name, other] : placed)
            EXPECT_TRUE(Apart(bounds, other)) << what << " overlaps " << name;
        placed.emplace_back(what, bounds);

        // A panel of another part of the page neither hides a part of it nor has it running over its edge;
        // off any panel, it keeps to the sky.
        bool onPanel = false;
        const auto at = std::ranges::find(drawn, text);
        for (auto each = drawn.begin(); each != drawn.end(); ++each) {
            const Graphic& panel = **each;
            // The text's own ancestors and descendants are passed over, as only other parts of the
            // page can intrude on it, and so is a panel that is itself hidden.
            if (!IsPanel(panel) || Within(panel.Owner(), text->Owner()) ||
                Within(text->Owner(), panel.Owner()) || Covered(drawn, each))
                continue;
            const Rect area = panel.Rectangle().ScreenBounds();
            const bool inside = Contains(area, bounds);
            // Only a panel drawn before the text can be its background. One drawn after it, say at
            // 0.6, may contain it without failing, but does not excuse it from the planet check.
            onPanel |= inside && each < at;
            EXPECT_TRUE(inside || Apart(area, bounds))
                << what << (each < at ? " runs over the edge of " : " lies partly under ")
                << PathOf(panel.Owner());
        }
        if (!planet.empty() && !onPanel) {
            EXPECT_FALSE(Meets(bounds, planet)) << what << " lies on the planet";
        }
    }

    // The phone's controls leave the HUD in view.
    Object* touch = game.FindPath("Platform/Phone/Touch Controls");
    Object* hud = game.FindPath("Interface/HUD/Frame");
    // Without both the touch controls and the HUD in view there is nothing to compare, so the
    // check ends here.
    if (!touch || !touch->IsActive() || !hud || !hud->IsActive()) return;
    std::vector<Ref<Image>> controls;
    touch->CollectInChildren(controls);
    for (Object* part : hud->Children()) {
        if (!part->IsActive() || !part->Get<RectTransform>()) continue;
        const Rect panel = RectTransform::Of(*part).ScreenBounds();
        for (const Ref<Image>& control : controls) {
            // Only images whose object is itself a touch button or stick count; other images among
            // the controls may overlap the HUD.
            if (!control->IsLive() ||
                (!control->Owner().Get<TouchButton>() && !control->Owner().Get<TouchStick>()))
                continue;
            EXPECT_TRUE(Apart(control->Rectangle().ScreenBounds(), panel))
                << "the touch control " << control->Owner().name << " covers the HUD's " << part->name;
        }
    }
}

void Picture(PlayWorld& game, std::string_view prefix, std::string_view page) {
    if (PicturesWanted())
        game.Screenshot(fmt::format("{}_{}", prefix, page));
    else
        game.Frame();
}

// The assertions return from this function alone, so after a failed one the remaining pages go
// unvisited while the caller carries on. Some page names are temporary strings: a callback that
// keeps one must copy it. A full tour leaves the save with 1234 stardust and the tutorial not
// complete.
void TourEveryPage(PlayWorld& game, const std::function<void(std::string_view page)>& look) {
    GameData& save = GameDataHandler::Instance().gameData;
    GlobalGameVariables& global = GlobalGameVariables::Instance();

    // The press-start screen, as after the intro, and the main menu that it gives way to.
    game.GetAsset<BoolVariable>("ShowTitleScreen").value = true;
    ASSERT_TRUE(game.OpenScene("title"));
    ASSERT_TRUE(game.PlayUntil([&] { return game.At("Title Canvas/Title Screen").IsActive(); }, 5));
    game.Play(1.5f);
    look("title");
    game.Tap("Title Canvas/Title Screen/Tap Area");
    // False while there is no event system or nothing is selected, so it can be polled while a
    // scene is still opening.
    const auto chosen = [](std::string_view name) {
        const Object* selected = EventSystem::Current() ? EventSystem::Current()->CurrentSelected() : nullptr;
        return selected && selected->name == name;
    };
    ASSERT_TRUE(game.PlayUntil([&] { return chosen("Play"); }, 5));
    game.Play(1.5f);
    look("main_menu");

    // Each settings page, and the credits.
    game.At("Menu Canvas/Main Menu").SetActive(false);
    Object& settings = game.At("Menu Canvas/Settings");
    for (const char* page :
         {"Menu", "Graphics", "Resolutions", "Audio", "Language", "HUD", "Controls", "Reset"}) {
        // The settings pages are switched directly and not through their buttons, so the tour does
        // not depend on the way between them.
        OnlyChild(settings, page);
        game.Play(0.6f);
        look(fmt::format("settings_{}", page));
    }
    // No child has an empty name, so this shuts the last settings page before the credits open.
    OnlyChild(settings, "");
    game.At("Menu Canvas/Credits").SetActive(true);
    game.Play(2);
    look("credits");

    // The loadout, its item pages and the shop's two dialogs.
    save.tutorialComplete = true;
    // Needs the tutorial marked complete beforehand; the end of the tour opens the same scene with
    // the mark removed to reach the tutorial instead.
    ASSERT_TRUE(game.OpenScene("game"));
    const std::string loadout = "Interface/Loadout Canvas/Loadout/";
    ASSERT_TRUE(game.PlayUntil([&] { return chosen("Launch"); }, 5));
    game.Play(0.6f);
    look("loadout");
    for (const char* page : {"Characters", "Weapons", "Ships"}) {
        game.At(loadout + "Menu").SetActive(false);
        game.At(loadout + page).SetActive(true);
        game.Play(0.6f);
        look(fmt::format("loadout_{}", page));
        game.At(loadout + page).SetActive(false);
        game.At(loadout + "Menu").SetActive(true);
    }
    auto& shop = game.Get<LoadoutManager>(loadout + "LoadoutManager");
    const struct {
        const char* page;
        int stardust;
    } dialogs[] = {{"Unlock", 100000}, {"NotEnough", 0}};
    for (const auto& [page, stardust] : dialogs) {
        save.stardustCollected = stardust;
        game.At(loadout + "Menu").SetActive(false);
        game.At(loadout + "Ships").SetActive(true);
        game.Play(0.3f);
        // The same ship is chosen both times, and the stardust decides which dialog answers:
        // `Unlock` with 100000, `NotEnough` with 0.
        shop.SelectShip(global.ships.heavy.Get());
        game.Play(0.6f);
        look(fmt::format("loadout_{}", page));
        // Closes the dialog, its overlay and the shop's page, so that the next pass starts from
        // the menu with nothing left on top.
        for (const char* shut : {"Overlay", page, "Ships"}) game.At(loadout + shut).SetActive(false);
        game.At(loadout + "Menu").SetActive(true);
    }
    // The last dialog left the balance at 0; the pages from here on are seen with this one.
    save.stardustCollected = 1234;

    // Play: the mission banner as it begins, then the HUD with the mission's objectives.
    ASSERT_TRUE(game.PlayUntil(
        [&] {
            // The condition drives the game itself: each try taps Space and plays a quarter of a
            // second before it looks, and the tapping stops once the banner is up.
            game.TapKey(Key::Space);
            game.Play(0.25f);
            return game.At("Interface/Mission Banner").IsActive();
        },
        10));
    game.Play(0.8f);
    look("mission");
    ASSERT_TRUE(game.Launch()) << "the round did not begin";
    const Graphic& banner = game.Get<Text>("Interface/HUD/Frame/Banner/Text");
    EXPECT_TRUE(game.PlayUntil([&] { return Shown(banner); }, 5)) << "no banner as the first wave comes in";
    game.Play(0.3f);
    look("wave");

    // The pause page, while the wave's banner is up: the banner, stopped with the game, steps aside, as do
    // the HUD's objectives, which the page shows in its own window.
    game.TapKey(Key::Escape);
    game.Play(0.6f);
    EXPECT_FALSE(Shown(banner)) << "the wave's banner shows behind the pause page";
    EXPECT_FALSE(Shown(game.Get<Text>("Interface/HUD/Frame/Objectives/Line 1/Text")))
        << "the HUD's objectives show behind the pause page";
    look("pause");
    // Two steps in place of a second Escape: the page is hidden here, and the round's `PauseMenu`
    // is told to resume.
    game.At("Interface/Pause").SetActive(false);
    game.Get<PauseMenu>("Round/Pause").Resume();
    game.Play(6);
    look("hud");

    // The end of the round.
    game.Get<GameOverManager>("Round/Game Over").GameOver();
    // The round was ended by a direct call and not by losing the ship, so the tour need not play
    // until a defeat.
    ASSERT_TRUE(game.PlayUntil([&] { return game.At("Interface/End Of Round").IsActive(); }, 15));
    game.Play(1.5f);
    look("end_of_round");

    // The first-play tutorial.
    save.tutorialComplete = false;
    ASSERT_TRUE(game.OpenScene("game"));
    ASSERT_TRUE(game.PlayUntil([&] { return chosen("Launch"); }, 5));
    game.Play(0.5f);
    ASSERT_TRUE(game.PlayUntil(
        [&] {
            // The same taps as before the mission, but with the tutorial not complete they must
            // bring up its text box.
            game.TapKey(Key::Space);
            game.Play(0.25f);
            return game.At("Round/Tutorial/Text Box").IsActive();
        },
        10));
    game.Play(1);
    look("tutorial");
}

}  // namespace Tarnwick
