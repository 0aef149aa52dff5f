/*
 * Measures how well texts and game objects stand out from what lies behind them, by taking a
 * picture with the thing shown, another without it, and comparing the two pixel by pixel. Texts
 * are judged by the contrast ratio of luminances, objects and the blast of a kill by a perceptual
 * colour distance. Both reduce their pixels to a few numbers through quantiles, so that stray
 * pixels weigh little. The measurements change the running game as they go: text colours and
 * hidden parts are put back, the copies made of objects are destroyed at the end, and the pooled
 * originals are left switched off.
 */
#include "play/look_measure.h"

#include <cmath>
#include <set>
#include <span>

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/combat/damage/explosion.h"
#include "game/framework/global_game_variables.h"
#include "game/framework/pools.h"
#include "game/framework/records/themes.h"
#include "game/framework/variables.h"
#include "play/page_tour.h"

namespace Tarnwick {
namespace {

// Undoes the sRGB encoding of one channel, given from 0 to 1. Luminance and Lab need light that
// adds up linearly, which encoded channels do not.
float Linear(float channel) {
    return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
}

// The weights add up to 1, so black gives 0 and white gives 1. Alpha plays no part.
float Luminance(Color c) {
    return 0.2126f * Linear(c.r) + 0.7152f * Linear(c.g) + 0.0722f * Linear(c.b);
}

// L, a and b are returned as x, y and z. Dividing by the white point makes white come out near
// (100, 0, 0), and greys have a and b near 0. The straight branch of `f` gives 16/116 at zero, so
// that black has a lightness of 0.
Vec3 Lab(Color c) {
    const float r = Linear(c.r), g = Linear(c.g), b = Linear(c.b);
    const float x = (0.4124f * r + 0.3576f * g + 0.1805f * b) / 0.95047f;
    const float y = 0.2126f * r + 0.7152f * g + 0.0722f * b;
    const float z = (0.0193f * r + 0.1192f * g + 0.9505f * b) / 1.08883f;
    const auto f = [](float t) { return t > 0.008856f ? std::cbrt(t) : 7.787f * t + 16.0f / 116; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

// The CIEDE2000 difference of two Lab colours: lightness, chroma and hue differences, each scaled
// by how well the eye tells them apart in that region. It works in double because of the seventh
// powers; 25 to the seventh is already about 6.1 billion.
float DeltaE2000(Vec3 lab1, Vec3 lab2) {
    constexpr double kPi = 3.14159265358979323846;
    const auto radians = [](double degrees) { return degrees * kPi / 180; };
    const double l1 = lab1.x, a1 = lab1.y, b1 = lab1.z, l2 = lab2.x, a2 = lab2.y, b2 = lab2.z;
    const double c1 = std::hypot(a1, b1), c2 = std::hypot(a2, b2);
    const double meanC = (c1 + c2) / 2;
    // Stretches the a axis for dull colours: `g` is near 0.5 for greys and falls towards 0 as the
    // chroma grows.
    const double g = 0.5 * (1 - std::sqrt(std::pow(meanC, 7) / (std::pow(meanC, 7) + std::pow(25.0, 7))));
    const double a1p = (1 + g) * a1, a2p = (1 + g) * a2;
    const double c1p = std::hypot(a1p, b1), c2p = std::hypot(a2p, b2);
    const auto hue = [](double b, double a) {
        // A pure grey has no hue. Returning 0 lets the sum in `meanH` below come out as the other
        // colour's hue alone.
        if (a == 0 && b == 0) return 0.0;
        const double h = std::atan2(b, a) * 180 / kPi;
        return h < 0 ? h + 360 : h;
    };
    const double h1p = hue(b1, a1p), h2p = hue(b2, a2p);
    const double dL = l2 - l1, dC = c2p - c1p;
    double dh = 0;
    // Takes the short way round the hue circle. From 350 to 10 degrees the plain difference is
    // -340, which becomes 20. If either colour is grey, the hue difference stays 0.
    if (c1p * c2p != 0) {
        dh = h2p - h1p;
        if (dh > 180) dh -= 360;
        if (dh < -180) dh += 360;
    }
    const double dH = 2 * std::sqrt(c1p * c2p) * std::sin(radians(dh / 2));
    const double meanL = (l1 + l2) / 2, meanCp = (c1p + c2p) / 2;
    double meanH = h1p + h2p;
    if (c1p * c2p != 0) {
        // The mean also has to lie on the short side. For 350 and 20 the sum 370 loses 360 and is
        // halved to 5, not 185.
        if (std::abs(h1p - h2p) > 180) meanH += meanH < 360 ? 360 : -360;
        meanH /= 2;
    }
    const double t = 1 - 0.17 * std::cos(radians(meanH - 30)) + 0.24 * std::cos(radians(2 * meanH)) +
                     0.32 * std::cos(radians(3 * meanH + 6)) - 0.20 * std::cos(radians(4 * meanH - 63));
    // Turns on a correction that peaks at a hue of 275 degrees, in the blues, and fades quickly to
    // either side; `rt` uses it to tie the chroma and hue differences together.
    const double dTheta = 30 * std::exp(-std::pow((meanH - 275) / 25, 2));
    const double rc = 2 * std::sqrt(std::pow(meanCp, 7) / (std::pow(meanCp, 7) + std::pow(25.0, 7)));
    const double sl = 1 + 0.015 * std::pow(meanL - 50, 2) / std::sqrt(20 + std::pow(meanL - 50, 2));
    const double sc = 1 + 0.045 * meanCp, sh = 1 + 0.015 * meanCp * t;
    const double rt = -std::sin(radians(2 * dTheta)) * rc;
    return static_cast<float>(std::sqrt(std::pow(dL / sl, 2) + std::pow(dC / sc, 2) + std::pow(dH / sh, 2) +
                                        rt * (dC / sc) * (dH / sh)));
}

// Alpha is set to 1 whatever the picture holds, since a picture's pixel is already the finished
// colour. Callers keep x and y inside the picture.
Color Pixel(const Bitmap& picture, int x, int y) {
    const Rgba p = picture.At(x, y);
    return {p.r / 255.0f, p.g / 255.0f, p.b / 255.0f, 1};
}

// The largest difference in a single encoded channel. It serves to ask whether two pixels are the
// same within rounding, not how different they look: a gap of 0.02 is about 5 steps of 255.
float Gap(Color a, Color b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

/// The value below which `share` of them lie.
float Quantile(std::vector<float> values, float share) {
    // Callers rely on 0 for an empty list, which here means that no pixel qualified.
    if (values.empty()) return 0;
    const auto at =
        values.begin() + static_cast<std::ptrdiff_t>(share * static_cast<float>(values.size() - 1));
    // Only the wanted element has to be in its sorted place, and `values` is a copy, so the
    // caller's order is kept. With five values and a share of 0.75 the index is 3, the fourth
    // smallest.
    std::nth_element(values.begin(), at, values.end());
    return *at;
}

std::string PathOf(const Object& object) {
    return object.Parent() ? PathOf(*object.Parent()) + "/" + object.name : object.name;
}

Bitmap Shot(PlayWorld& game, const std::string& name) {
    return game.Screenshot(name);
}

/// Switches renderers and interface graphics off for a picture, and on again afterwards.
class Hidden {
public:
    // Renderers and graphics are kept in separate lists, so one can go for a picture while the
    // other stays. What was hidden returns when the `Hidden` goes out of scope, so the pictures
    // must be taken inside its block.
    void Add(Object& object) { SwitchOff(object, renderers); }
    void AddGraphics(Object& object) { SwitchOff(object, graphics); }

    // The references are tested first, because an object can go away while it is hidden.
    ~Hidden() {
        for (const Ref<Renderer>& renderer : renderers)
            if (renderer) renderer->SetEnabled(true);
        for (const Ref<Graphic>& graphic : graphics)
            if (graphic) graphic->SetEnabled(true);
    }

private:
    template <class T>
    static void SwitchOff(Object& object, std::vector<Ref<T>>& switched) {
        std::vector<Ref<T>> found;
        object.CollectInChildren(found);
        for (const Ref<T>& each : found) {
            // Only parts that are on now are switched off and remembered. A part that was already
            // off is therefore not switched on by the destructor, and adding the same object twice
            // does no harm.
            if (each && each->IsEnabled()) {
                each->SetEnabled(false);
                switched.push_back(each);
            }
        }
    }

    std::vector<Ref<Renderer>> renderers;
    std::vector<Ref<Graphic>> graphics;
};

/// A still copy of what the object shows: its live meshes and sprites, placed as they are.
Object& LookOf(World& world, Object& source, const std::string& name) {
    Object& look = world.CreateObject(name);
    // Set before the parts are placed, so that they keep their offsets from it and follow when the
    // look is moved later.
    look.SetPosition(source.Position());
    // Every part hangs directly under the look, however deep it was nested in the source, so it
    // takes its owner's full position, rotation and scale. No behaviour is copied, only what is
    // needed to draw.
    const auto place = [&](const Renderer& part) -> Object& {
        Object& copy = world.CreateObject(part.Owner().name, &look);
        copy.layer = part.Owner().layer;
        copy.SetPosition(part.Owner().Position());
        copy.SetRotation(part.Owner().Rotation());
        copy.SetLocalScale(part.Owner().Scale());
        return copy;
    };
    std::vector<Ref<MeshRenderer>> meshes;
    source.CollectInChildren(meshes);
    for (const Ref<MeshRenderer>& part : meshes) {
        // Parts that are not showing are left out, so the source must still be active when it is
        // copied.
        if (!part || !part->IsLive()) continue;
        auto& renderer = place(*part).Add<MeshRenderer>();
        renderer.mesh = part->mesh;
        renderer.sortingOrder = part->sortingOrder;
        renderer.SetMaterial(part->SharedMaterial());
    }
    std::vector<Ref<SpriteRenderer>> sprites;
    source.CollectInChildren(sprites);
    for (const Ref<SpriteRenderer>& part : sprites) {
        if (!part || !part->IsLive()) continue;
        auto& renderer = place(*part).Add<SpriteRenderer>();
        renderer.sprite = part->sprite;
        renderer.size = part->size;
        renderer.color = part->color;
        renderer.sortingOrder = part->sortingOrder;
        renderer.SetMaterial(part->SharedMaterial());
    }
    return look;
}

/// How far the pixels within `radius` of the middle that the first picture changes stand from the second.
std::vector<float> Changes(const Bitmap& drawn, const Bitmap& behind, Vec3 middle, float radius) {
    std::vector<float> changes;
    for (int y = static_cast<int>(middle.y - radius); y <= static_cast<int>(middle.y + radius); ++y) {
        for (int x = static_cast<int>(middle.x - radius); x <= static_cast<int>(middle.x + radius); ++x) {
            // The circle may reach over the edge of the picture; that part is skipped.
            if (x < 0 || y < 0 || x >= drawn.size.x || y >= drawn.size.y) continue;
            if (glm::length(Vec2{x - middle.x, y - middle.y}) > radius) continue;
            const float change = ColourDistance(Pixel(drawn, x, y), Pixel(behind, x, y));
            // Smaller changes, such as the faint rim of a glow, are not counted as part of the
            // thing. If nothing reaches 8 the list is empty and its quantile is 0.
            if (change >= 8) changes.push_back(change);
        }
    }
    return changes;
}

}  // namespace

// The order of the two colours does not matter. The result runs from 1 for equal luminances to 21
// for black and white: 1.05 / 0.05.
float ContrastRatio(Color a, Color b) {
    const float la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

float ColourDistance(Color a, Color b) {
    return DeltaE2000(Lab(a), Lab(b));
}

std::vector<TextContrast> MeasureTexts(PlayWorld& game, const std::string& name) {
    // Brings the layout up to date before the glyph rectangles are read from it.
    Canvas::UpdateAllNow();
    // What has to be remembered of a text between the two pictures. `fill` and `alpha` describe
    // the colour as it is shown, with tint and group opacity; `kept` is the bare colour property,
    // to be put back afterwards.
    struct Seen {
        Ref<Text> text;
        Color fill;
        float alpha;
        std::vector<Rect> glyphs;
        Color kept;
    };
    std::vector<Seen> texts;
    for (const auto& [path, shown] : TextsOnScreen(game)) {
        Text* text = game.At(path).Get<Text>();
        if (!text) continue;
        const Color colour = text->color * text->tint;
        const float alpha = colour.a * GroupEffect::Of(text->Owner()).alpha;
        const RectTransform& rect = text->Rectangle();
        std::vector<Rect> glyphs;
        for (const TextQuad& quad : text->Laid().Quads(rect.PixelsPerUnit(), kWhite)) {
            // Turning a corner into screen coordinates may swap low and high, so the rectangle is
            // rebuilt from both. Corners (10, 50) and (30, 20) give a minimum of (10, 20) and a
            // size of 20 by 30.
            const Vec2 a = rect.ToScreen(rect.GetRect().min + quad.min),
                       b = rect.ToScreen(rect.GetRect().min + quad.max);
            glyphs.push_back({glm::min(a, b), glm::abs(b - a)});
        }
        if (glyphs.empty()) continue;
        texts.push_back({text, colour, alpha, std::move(glyphs), text->color});
    }

    const Bitmap drawn = Shot(game, name);
    // The same frame without the glyphs' fill: an outline, where there is one, takes the fill's place.
    // (The rim's copies overlap behind the middle of each stroke, so that it is all but opaque there;
    // the fill keeps its own opacity, which icons among the glyphs take.)
    for (Seen& seen : texts) {
        // Without an outline the text gets an alpha of 0 and vanishes, so the second picture shows
        // the plain background.
        const Color rim = seen.text->outlineColor;
        seen.text->color =
            rim.a > 0 && seen.text->outlineWidth > 0 ? rim.WithAlpha(seen.kept.a) : rim.WithAlpha(0);
    }
    const Bitmap behind = Shot(game, name + "_behind");
    for (Seen& seen : texts)
        if (seen.text) seen.text->color = seen.kept;

    std::vector<TextContrast> measured;
    for (const Seen& seen : texts) {
        TextContrast result{
            .path = PathOf(seen.text->Owner()), .text = seen.text->GetText(), .fill = seen.fill};
        std::vector<float> ratios;
        // Glyph rectangles can overlap; each pixel is to count once per text.
        std::set<std::pair<int, int>> seenPixels;
        // Only an outline that clearly differs from the fill can tell fill from icon below. With
        // one close to the fill, true glyph pixels would look unchanged and be dropped.
        const bool outlined = seen.text->outlineColor.a > 0.5f && seen.text->outlineWidth > 0 &&
                              ContrastRatio(seen.text->outlineColor, seen.fill) >= 3;
        for (const Rect& glyph : seen.glyphs) {
            // Rounded outwards and cut to the picture. For a glyph wholly outside, low exceeds
            // high and the loops do nothing.
            const IVec2 low = glm::max(IVec2(glm::floor(glyph.min)), IVec2{0});
            const IVec2 high = glm::min(IVec2(glm::ceil(glyph.Max())), drawn.size - 1);
            for (int y = low.y; y <= high.y; ++y) {
                for (int x = low.x; x <= high.x; ++x) {
                    if (!seenPixels.emplace(x, y).second) continue;
                    const Color back = Pixel(behind, x, y), front = Pixel(drawn, x, y);
                    // The colour the fill should give at its opacity. A channel of 1 at alpha 0.5
                    // over 0.2 is expected to be 0.6.
                    const Color expected{back.r + (seen.fill.r - back.r) * seen.alpha,
                                         back.g + (seen.fill.g - back.g) * seen.alpha,
                                         back.b + (seen.fill.b - back.b) * seen.alpha, 1};
                    // A pixel wholly inside a glyph shows the fill over what lies behind. Where the fill
                    // gave way to an outline of another colour and nothing changed, an icon lies.
                    if (outlined && Gap(front, back) < 0.02f) continue;
                    // Smoothed edge pixels miss the expected colour and are left out. The ratio
                    // takes the colour as drawn, so a translucent text is judged as faint as it
                    // looks, and one nearly the colour of its background scores close to 1.
                    if (Gap(front, expected) < 0.06f) ratios.push_back(ContrastRatio(front, back));
                }
            }
        }
        result.pixels = static_cast<int>(ratios.size());
        // The fifth percentile stands in for the minimum, so that a few odd pixels do not decide.
        // Real ratios are at least 1; a 0 here goes with `pixels` being 0 and means that nothing
        // was measured.
        result.lowest = Quantile(ratios, 0.05f);
        result.typical = Quantile(ratios, 0.5f);
        measured.push_back(std::move(result));
    }
    return measured;
}

std::vector<ObjectDistance> MeasureObjects(PlayWorld& game, const std::string& name) {
    const GlobalGameVariables& global = GlobalGameVariables::Instance();
    const Camera* camera = Camera::Main();
    Object* direction = global.PlayerTransform.Get();
    // Without a main camera or a player there is no place to measure at, and the result is empty.
    if (!camera || !direction) return {};
    Object* ship = direction;
    while (ship->Parent()) ship = ship->Parent();
    // The ship's distance from the camera. Screen places are turned into world positions at this
    // depth, so the looks appear at the size they have in play.
    const float depth = camera->WorldToScreen(ship->Position()).z;

    // Their looks, copied so that they can be put anywhere and stay there: the camera follows the ship,
    // the enemies steer, the stardust scatters.
    Object& shipLook = LookOf(game, *ship, "Ship Look");
    // One look under measurement. `at` is where it should be, and `put` moves it there; `result`
    // fills up over two passes, first over the sky and then over the planet.
    struct Placed {
        std::string what;
        Ref<Object> object;
        float radius;  ///< In pixels, to look for its own within.
        Vec3 at{0};
        ObjectDistance result;
    };
    std::vector<Placed> placed{{.what = "Ship", .object = &shipLook, .radius = 40}};
    std::vector<Object*> looks{&shipLook};
    const struct {
        const char* what;
        const char* pool;
        float radius;
    } kinds[] = {{"Small fry", "SmallFryPool", 36},
                 {"Predator", "PredatorPool", 40},
                 {"Bomber", "BomberPool", 40},
                 {"Turret", "TurretPool", 46},
                 {"Biggie", "BiggiePool", 66},
                 {"Enemy shot", "EnemyShotLightPool", 16},
                 {"Heavy shot", "EnemyShotHeavyPool", 20},
                 {"Turret shot", "EnemyShotTurretPool", 16},
                 {"Stardust", "StardustPool", 16},
                 {"Player shot", "SingleShotPool", 22}};
    for (const auto& kind : kinds) {
        // A pool that hands out nothing drops its kind from the results, so callers should look
        // entries up by `what` and not by position.
        Object* object =
            game.GetAsset<GameObjectPool>(kind.pool).GetPooledObject(ship->Position(), kNoRotation);
        if (!object) continue;
        looks.push_back(&LookOf(game, *object, kind.what));
        // Comes after the copy, which takes live parts only. From here on the look alone stands
        // for the object.
        object->SetActive(false);
        placed.push_back({.what = kind.what, .object = looks.back(), .radius = kind.radius});
    }
    const auto put = [&] {
        for (Placed& each : placed)
            if (each.object) each.object->SetPosition(each.at);
    };
    // Parks all looks 500 units along z from the ship, so that the next pictures are taken without
    // them near.
    const auto away = [&] {
        for (Placed& each : placed) each.at = ship->Position() + Vec3{0, 0, 500};
        put();
    };
    away();

    // Where the planet lies: what it adds to the picture.
    Bitmap bare, sky;
    {
        Hidden hidden;
        for (Object* root : game.Roots())
            if (root->IsActive()) hidden.AddGraphics(*root);
        bare = Shot(game, name + "_bare");
        // Added to the same `Hidden` after the first picture, so the planet is the only thing
        // taken away between the two. If there is none, nothing is.
        if (Object* planet = game.Find("Planet")) hidden.Add(*planet);
        sky = Shot(game, name + "_sky");
    }
    std::vector<char> planet(bare.pixels.size());
    for (int y = 0; y < bare.size.y; ++y)
        for (int x = 0; x < bare.size.x; ++x)
            planet[bare.Index(x, y)] = ColourDistance(Pixel(bare, x, y), Pixel(sky, x, y)) > 3;
    // Tests the middle and eight points around it at the given reach, not each pixel between. A
    // point outside the picture fails for sky and planet alike.
    const auto within = [&](int x, int y, int reach, bool onPlanet) {
        for (const IVec2 step :
             {IVec2{0, 0}, IVec2{reach, 0}, IVec2{-reach, 0}, IVec2{0, reach}, IVec2{0, -reach},
              IVec2{reach, reach}, IVec2{-reach, -reach}, IVec2{reach, -reach}, IVec2{-reach, reach}}) {
            const IVec2 at{x + step.x, y + step.y};
            if (at.x < 0 || at.y < 0 || at.x >= bare.size.x || at.y >= bare.size.y) return false;
            if (static_cast<bool>(planet[bare.Index(at.x, at.y)]) != onPlanet) return false;
        }
        return true;
    };

    // Each in turn over the sky and over the planet, on a grid of places that lie wholly over either, as
    // many at a time as there are places, each against the same frame without them.
    const auto Places = [&](bool onPlanet) {
        std::vector<Vec2> places;
        // The margins leave room for the reach of 60 at the edges. A picture of 480 by 320 offers
        // x at 100, 210 and 320 and y at 70 and 160, so at most six places.
        for (int y = 70; y < bare.size.y - 70; y += 90)
            for (int x = 100; x < bare.size.x - 100; x += 110)
                if (within(x, y, 60, onPlanet)) places.push_back({x, y});
        return places;
    };
    for (const bool onPlanet : {false, true}) {
        const std::vector<Vec2> places = Places(onPlanet);
        if (places.empty()) continue;
        // Works in batches no larger than the number of places. Eleven looks and four places make
        // batches of four, four and three.
        for (std::size_t first = 0; first < placed.size(); first += places.size()) {
            away();
            for (std::size_t i = first; i < std::min(placed.size(), first + places.size()); ++i) {
                // Over the sky the places are shifted by three, wrapping round. A batch never
                // exceeds the places, so no two looks share one.
                const Vec2 place = places[(i - first + (onPlanet ? 0 : 3)) % places.size()];
                placed[i].at = camera->ScreenToWorld({place.x, place.y, depth});
            }
            put();
            game.Frame();
            // Put back once more, in case the frame moved anything. The same is done before the
            // second picture, so that both are taken with the looks in the same positions.
            put();
            Bitmap drawn, behind;
            {
                Hidden hidden;
                for (Object* root : game.Roots())
                    if (root->IsActive()) hidden.AddGraphics(*root);
                drawn = Shot(game, fmt::format("{}_{}{}", name, onPlanet ? "planet" : "sky", first));
                // Only this batch is hidden for the second picture; the other looks are parked in
                // both.
                for (std::size_t i = first; i < std::min(placed.size(), first + places.size()); ++i)
                    if (placed[i].object) hidden.Add(*placed[i].object);
                put();
                behind = Shot(game, fmt::format("{}_{}{}_behind", name, onPlanet ? "planet" : "sky", first));
            }
            for (std::size_t i = first; i < std::min(placed.size(), first + places.size()); ++i) {
                Placed& each = placed[i];
                if (!each.object || !each.object->IsActive()) continue;
                // Worked out afresh from the camera as it is now, so the search circle stays on
                // the look even if the camera has moved since it was placed.
                const Vec3 middle = camera->WorldToScreen(each.at);
                std::vector<float> changes;
                Vec3 sum{0};
                for (int y = static_cast<int>(middle.y - each.radius);
                     y <= static_cast<int>(middle.y + each.radius); ++y) {
                    for (int x = static_cast<int>(middle.x - each.radius);
                         x <= static_cast<int>(middle.x + each.radius); ++x) {
                        if (x < 0 || y < 0 || x >= drawn.size.x || y >= drawn.size.y) continue;
                        if (glm::length(Vec2{x - middle.x, y - middle.y}) > each.radius) continue;
                        const Color front = Pixel(drawn, x, y);
                        const float change = ColourDistance(front, Pixel(behind, x, y));
                        if (change < 8) continue;
                        changes.push_back(change);
                        sum += Vec3{front.r, front.g, front.b};
                    }
                }
                // A look that changed no pixel enough keeps its result as it was for this
                // background.
                if (changes.empty()) continue;
                // Three quarters of the changed pixels lie below this value, so it speaks for the
                // clearer parts of the look and not for its dim edges.
                const float median = Quantile(changes, 0.75f);
                if (!onPlanet) {
                    // The colour is the mean of the changed pixels only. It and the pixel count
                    // come from the sky pass; the planet pass adds just its distance.
                    const Vec3 mean = sum / static_cast<float>(changes.size());
                    each.result.colour = {mean.x, mean.y, mean.z, 1};
                    each.result.pixels = static_cast<int>(changes.size());
                    each.result.fromSky = median;
                } else {
                    each.result.fromPlanet = median;
                }
            }
        }
    }
    away();

    // A kill: a small blast, three frames after it went off, against the frame before. It is set off
    // without its shake, which would move the whole picture.
    ObjectDistance kill{.what = "Kill"};
    for (const bool onPlanet : {false, true}) {
        const std::vector<Vec2> places = Places(onPlanet);
        if (places.empty()) continue;
        const Vec3 at = camera->ScreenToWorld({places.front().x, places.front().y, depth});
        Object* blast = game.GetAsset<GameObjectPool>("ExplosionSmallPool").GetPooledObjectBasic();
        if (!blast) break;
        Bitmap drawn, behind;
        {
            Hidden hidden;
            for (Object* root : game.Roots())
                if (root->IsActive()) hidden.AddGraphics(*root);
            behind = Shot(game, fmt::format("{}_kill_{}_behind", name, onPlanet ? "planet" : "sky"));
            // Switched off while its source and position are set, and on again last, so that it
            // goes off at the chosen place.
            blast->SetActive(false);
            if (auto* explosion = blast->Get<Explosion>()) explosion->source = nullptr;
            blast->SetPosition(at);
            blast->SetActive(true);
            game.Frame();
            game.Frame();
            drawn = Shot(game, fmt::format("{}_kill_{}", name, onPlanet ? "planet" : "sky"));
        }
        // The blast is searched for within 70 pixels of its centre. With no clear change the list
        // is empty and the distance is 0.
        const std::vector<float> changes = Changes(drawn, behind, camera->WorldToScreen(at), 70);
        (onPlanet ? kill.fromPlanet : kill.fromSky) = Quantile(changes, 0.75f);
        if (!onPlanet) kill.pixels = static_cast<int>(changes.size());
    }

    std::vector<ObjectDistance> measured;
    for (Placed& each : placed) {
        each.result.what = each.what;
        measured.push_back(each.result);
    }
    measured.push_back(kill);
    // The looks belong to the world, not to this function, and would otherwise stay in it for
    // later pictures.
    for (Object* look : looks) look->Destroy();
    return measured;
}

// Random choice has to be off, or it could override the number. This only writes the two shared
// variables; the theme actually in force is what `ThemeName` reports.
void ChooseTheme(PlayWorld& game, int theme) {
    game.GetAsset<BoolVariable>("RandomTheme").value = false;
    game.GetAsset<IntVariable>("CurrentThemeNum").value = theme;
}

std::string ThemeName(PlayWorld& game) {
    const ThemeObject* theme = game.GetAsset<ThemeData>("Themes").currentTheme.Get();
    return theme ? theme->themeName : "none";
}

}  // namespace Tarnwick
