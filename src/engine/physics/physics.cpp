/*
 * Moves bodies step by step, finds which colliders touch, pushes solid ones apart, tells
 * components about it and answers sphere casts. BeginSteps belongs before a run of Simulate calls
 * and EndSteps after it, to show a pose between the last two. GatherProxies takes a snapshot of
 * the colliders, sorted by left edge and filed in a grid, which FindContacts and SphereCast both
 * read. Contacts are kept for one more step, and comparing their keys with the new ones gives
 * enter, stay and exit. The step methods and the adding of a collider mark the snapshot stale, and
 * the next cast gathers it again.
 */
#include "engine/physics/physics.h"

#include <algorithm>

#include "engine/content/content.h"
#include "engine/content/type.h"
#include "engine/physics/shape_queries.h"
#include "engine/scene/world.h"

namespace Tarnwick {
namespace {

/// Overlap left in place, so that a resting contact does not come and go.
constexpr float kSlop = 0.005f;
constexpr float kMostSamples = 64;
/// The grid has no more cells than this along either axis, and a proxy that covers more than
/// `kMostCells` of them is searched by every query instead.
constexpr float kMostLines = 128;
constexpr int kMostCells = 64;
/// Bounds that must hold all that a test in floating point might count as inside are widened by this.
constexpr float kRounding = 1e-5f;
/// More than the gap at which a sweep counts a shape as touched.
constexpr float kGrazing = 1e-3f;

/// Room for `size`, and some more, so that a list which grows a little at a time seldom moves.
template <class T>
void MakeRoom(std::vector<T>& list, std::size_t size) {
    if (list.capacity() < size) list.reserve(size + size / 2);
}

// Half the least width through the centre: the radius for a sphere or capsule, half the shortest
// side for a box. Meet takes its stride from it.
float Thickness(const Shape& shape) {
    return shape.radius + std::min({shape.halfCore.x, shape.halfCore.y, shape.halfCore.z});
}

}  // namespace

void LayerMatrix::Describe(Type<LayerMatrix>& type) {
    type.Field("ignore", &LayerMatrix::ignore);
}

void Physics::Add(RigidBody& body) {
    if (!std::exchange(body.listed, true)) bodies.push_back(&body);
}

void Physics::Add(Collider& collider) {
    // A fresh serial changes the contact key, so a pair that touched before the collider was
    // disabled reports Enter again, not Stay.
    collider.serial = ++lastSerial;
    if (!std::exchange(collider.listed, true)) colliders.push_back(&collider);
    proxiesAreStale = true;
}

void Physics::BeginSteps() {
    // The assignment inside the test also clears the flag of a dropped entry, so that a later Add
    // lists it again.
    std::erase_if(bodies, [](RigidBody* body) { return !body || !(body->listed = body->IsLive()); });
    std::erase_if(colliders, [](Collider* each) { return !each || !(each->listed = each->IsLive()); });
    for (RigidBody* body : bodies) {
        body->AdoptTeleport();
        body->Show(body->current);
    }
    proxiesAreStale = true;
}

void Physics::Simulate() {
    if (!hasLayerMatrix) ReadLayerMatrix();
    for (RigidBody* body : bodies) {
        if (!body || !body->IsLive()) continue;
        body->AdoptTeleport();
        body->Integrate(Time().step);
        body->Show(body->current);
    }
    // The order matters: proxies read the poses just shown, and hooks run only after the pair
    // loop, since a hook that casts may regather and so empty the list being walked.
    GatherProxies();
    FindContacts();
    DeliverContacts();
    proxiesAreStale = true;
}

void Physics::EndSteps() {
    const float fraction = Time().StepFraction();
    for (RigidBody* body : bodies) {
        if (!body || !body->IsLive()) continue;
        body->AdoptTeleport();
        const RigidBody::Pose &from = body->previous, &to = body->current;
        body->Show(
            {Lerp(from.position, to.position, fraction),
             from.rotation == to.rotation ? to.rotation : glm::slerp(from.rotation, to.rotation, fraction)});
    }
    proxiesAreStale = true;
}

void Physics::ReadLayerMatrix() {
    hasLayerMatrix = true;
    for (const LayerMatrix* matrix : TheWorld().GetContent().FindAll<LayerMatrix>()) {
        for (const auto& [a, b] : matrix->ignore) {
            // Cleared both ways, because FindContacts asks only the row of whichever proxy comes
            // first.
            meets[a.index].bits &= ~LayerMask::Of(b).bits;
            meets[b.index].bits &= ~LayerMask::Of(a).bits;
        }
    }
}

void Physics::GatherProxies() {
    proxiesAreStale = false;
    proxies.clear();
    for (Collider* collider : colliders) {
        if (!collider || !collider->IsLive()) continue;
        RigidBody* body = collider->AttachedBody();
        if (body && !body->IsLive()) body = nullptr;
        const Shape shape = collider->WorldShape();
        const float reach = shape.Reach();
        const Vec3 travel = body ? body->current.position - body->previous.position : kZero;
        // The shape stands at the end of its way, so the span reaches back over it. Centre 10,
        // reach 1 and travel 3 give 6 to 11; travel -3 gives 9 to 14.
        const float left = shape.centre.x - std::max(travel.x, 0.0f) - reach;
        const float right = shape.centre.x - std::min(travel.x, 0.0f) + reach;
        if (!std::isfinite(right - left)) continue;
        // Wide enough that no pair which meets lies apart along y, whatever the rounding.
        const float spread = (reach + glm::length(travel)) * (1 + kRounding) + kRounding;
        proxies.push_back({collider, body, shape, collider->Owner().layer, reach, travel, left, right,
                           shape.centre.y - spread, shape.centre.y + spread});
    }
    // Extents, grid and marks refer to proxies by index, so they must be built after this sort.
    std::ranges::sort(proxies, {}, &Proxy::left);
    extents.clear();
    for (const Proxy& proxy : proxies) {
        // Travel is left out: casts test shapes where they stand, not where they passed.
        extents.push_back({proxy.shape.centre.y - proxy.reach, proxy.shape.centre.y + proxy.reach,
                           LayerMask::Of(proxy.layer).bits});
    }
    BuildGrid();
}

int Physics::Grid::Column(float at) const {
    // With x 10 and perCell 0.5, position 15 gives 2.5 and so column 2. Positions outside land in
    // the first or last column, NaN in the first. The limit comes before the conversion, since a
    // float too large for an int must not be converted.
    const float cells = (at - x) * perCell;
    return cells >= 1 ? static_cast<int>(std::min(cells, static_cast<float>(columns - 1))) : 0;
}

int Physics::Grid::Row(float at) const {
    const float cells = (at - y) * perCell;
    return cells >= 1 ? static_cast<int>(std::min(cells, static_cast<float>(rows - 1))) : 0;
}

void Physics::BuildGrid() {
    grid.large.clear();
    MakeRoom(grid.large, proxies.size());
    MakeRoom(grid.covered, proxies.size());
    grid.covered.resize(proxies.size());
    MakeRoom(marks, proxies.size());
    marks.assign(proxies.size(), 0);
    lastMark = 0;

    float left = kUnlimited, right = -kUnlimited, bottom = kUnlimited, top = -kUnlimited;
    double sizes = 0;
    std::size_t placed = 0;
    for (const Proxy& proxy : proxies) {
        if (!std::isfinite(proxy.high - proxy.low)) continue;
        left = std::min(left, proxy.left);
        right = std::max(right, proxy.right);
        bottom = std::min(bottom, proxy.low);
        top = std::max(top, proxy.high);
        sizes += std::max(proxy.right - proxy.left, proxy.high - proxy.low);
        ++placed;
    }
    if (placed == 0) {
        grid.columns = grid.rows = 0;
        grid.starts.assign(1, 0);
        grid.members.clear();
        for (std::uint32_t index = 0; index < proxies.size(); ++index) grid.large.push_back(index);
        return;
    }
    // About one proxy to a cell, and cells no smaller than a proxy of middling size.
    const float width = right - left, height = top - bottom;
    // With 100 proxies of size 1 over 40 by 10, the mean size gives 1 and the area for each gives
    // 2, so cells are 2 wide, in 21 columns and 6 rows. The last term keeps the divisor above zero
    // when everything sits at one point.
    grid.cell = std::max({static_cast<float>(sizes / static_cast<double>(placed)),
                          std::sqrt(width * height / static_cast<float>(placed)), width / kMostLines,
                          height / kMostLines, 1e-3f});
    grid.perCell = 1 / grid.cell;
    grid.x = left;
    grid.y = bottom;
    const auto lines = [&](float span) {
        const float cells = span / grid.cell;
        return cells >= 0 && cells < kMostLines - 1 ? static_cast<int>(cells) + 1
                                                    : static_cast<int>(kMostLines);
    };
    grid.columns = lines(width);
    grid.rows = lines(height);

    // Counted, then filled from the back, so that each cell lists its proxies in their order.
    auto& starts = grid.starts;
    MakeRoom(starts, static_cast<std::size_t>(grid.columns * grid.rows) + 1);
    starts.assign(static_cast<std::size_t>(grid.columns * grid.rows) + 1, 0);
    const auto each = [&](const Cells& cells, const auto& visit) {
        for (int row = cells.row0; row <= cells.row1; ++row) {
            for (int column = cells.column0; column <= cells.column1; ++column)
                visit(static_cast<std::size_t>(row) * static_cast<std::size_t>(grid.columns) +
                      static_cast<std::size_t>(column));
        }
    };
    for (std::uint32_t index = 0; index < proxies.size(); ++index) {
        const Proxy& proxy = proxies[index];
        Cells& cells = grid.covered[index];
        cells = {grid.Column(proxy.left), grid.Column(proxy.right), grid.Row(proxy.low),
                 grid.Row(proxy.high)};
        const int count = (cells.column1 - cells.column0 + 1) * (cells.row1 - cells.row0 + 1);
        if (!std::isfinite(proxy.high - proxy.low) || count > kMostCells) {
            // The empty range makes both passes of `each` skip this proxy and tells FindContacts
            // that it is in no cell.
            cells = {0, -1, 0, -1};
            grid.large.push_back(index);
            continue;
        }
        each(cells, [&](std::size_t cell) { ++starts[cell]; });
    }
    std::uint32_t total = 0;
    // Counts become ends here, and the fill below steps them back to starts. Counts 2, 0, 3 and
    // the spare 0 turn into 2, 2, 5, 5 and then 0, 2, 2, 5, the last entry closing the last cell.
    for (std::uint32_t& start : starts) start = total += start;
    MakeRoom(grid.members, total);
    grid.members.resize(total);
    // FindContacts searches each cell with upper_bound, which needs the indices ascending.
    for (auto index = static_cast<std::uint32_t>(proxies.size()); index-- > 0;)
        each(grid.covered[index], [&](std::size_t cell) { grid.members[--starts[cell]] = index; });
}

std::uint32_t Physics::NewMark() {
    // Once the counter wraps, old marks could equal new ones, so they are wiped. Zero stays
    // reserved for proxies not yet visited.
    if (++lastMark == 0) {
        std::ranges::fill(marks, 0);
        lastMark = 1;
    }
    return lastMark;
}

void Physics::FindContacts() {
    std::swap(contacts, earlierContacts);
    contacts.clear();
    const auto consider = [&](const Proxy& a, const Proxy& b) {
        // The bodies are also equal when both are null, so two colliders without a body never
        // meet.
        if (a.body == b.body || !meets[a.layer.index].Contains(b.layer)) return;
        // The lower serial goes first, so a pair keeps its key from step to step, whichever of the
        // two lies further left.
        a.collider->serial < b.collider->serial ? Meet(a, b) : Meet(b, a);
    };
    // Pairs are met in the order of a sweep along x, the first by its left edge, then the second, since
    // each pushes the bodies that the next finds.
    for (std::uint32_t first = 0; first < proxies.size(); ++first) {
        const Proxy& a = proxies[first];
        const Cells& cells = grid.covered[first];
        // A large proxy walks the sorted list instead; left edges only grow, so the first one
        // beyond a.right ends the walk.
        if (cells.column0 > cells.column1) {
            for (std::size_t second = first + 1; second < proxies.size() && proxies[second].left <= a.right;
                 ++second)
                consider(a, proxies[second]);
            continue;
        }
        candidates.clear();
        const std::uint32_t mark = NewMark();
        for (int row = cells.row0; row <= cells.row1; ++row) {
            for (int column = cells.column0; column <= cells.column1; ++column) {
                const auto members = grid.In(column, row);
                // Only later indices count, so a pair comes up from its left member alone, and the
                // mark admits it once even if the two share several cells.
                for (auto at = std::ranges::upper_bound(members, first); at != members.end(); ++at) {
                    const std::uint32_t second = *at;
                    if (std::exchange(marks[second], mark) == mark) continue;
                    const Proxy& b = proxies[second];
                    if (b.left <= a.right && b.low <= a.high && a.low <= b.high) candidates.push_back(second);
                }
            }
        }
        for (const std::uint32_t second : grid.large) {
            if (second > first && proxies[second].left <= a.right) candidates.push_back(second);
        }
        std::ranges::sort(candidates);
        for (const std::uint32_t second : candidates) consider(a, proxies[second]);
    }
    // DeliverContacts searches this list by key, in this step and, as the earlier one, in the
    // next.
    std::ranges::sort(contacts, {}, &Contact::key);
}

void Physics::Meet(const Proxy& a, const Proxy& b) {
    const Vec3 travel = a.travel - b.travel;
    const float travelled = glm::length(travel);
    // The centres are those at the end of the step; a pair this far apart by now may still have
    // met on the way.
    if (glm::distance(a.shape.centre, b.shape.centre) > a.reach + b.reach + travelled) return;

    const bool isTrigger = a.collider->isTrigger || b.collider->isTrigger;
    // A share of 0 means that this side cannot be pushed. Two such sides still meet as a trigger,
    // but not as solids.
    const float shareA = a.body ? a.body->InverseMass() : 0;
    const float shareB = b.body ? b.body->InverseMass() : 0;
    if (!isTrigger && shareA + shareB == 0) return;

    // A fast pair is tried at several points of its way, so that neither jumps over the other.
    const float stride = std::max((Thickness(a.shape) + Thickness(b.shape)) / 2, 0.01f);
    // Two spheres of radius 0.5 give a stride of 0.5, so a relative travel of 2 makes 5 samples,
    // from 1/5 of the way to its end. The first touch stops the search, and overshoot holds the
    // travel left after it.
    const int samples = static_cast<int>(std::min(kMostSamples, travelled / stride)) + 1;
    std::optional<Touch> touch;
    Vec3 overshoot = kZero;
    for (int left = samples - 1; left >= 0 && !touch; --left) {
        overshoot = travel * (static_cast<float>(left) / static_cast<float>(samples));
        Shape earlier = a.shape;
        earlier.centre -= overshoot;
        touch = Overlap(earlier, b.shape);
    }
    if (!touch) return;

    // Velocity is read live, while shapes come from the snapshot: once one pair has stopped a
    // body, the next with the same normal finds no closing speed. The contact records the velocity
    // from before its own push.
    const Vec3 velocity = (shareA > 0 ? a.body->velocity : kZero) - (shareB > 0 ? b.body->velocity : kZero);
    const std::uint64_t key = std::uint64_t{a.collider->serial} << 32 | b.collider->serial;
    contacts.push_back({key, a.collider, b.collider, touch->point, touch->normal, velocity, isTrigger});
    if (isTrigger) return;

    const float bounce = (a.collider->bounciness + b.collider->bounciness) / 2;
    const float closing = std::max(0.0f, -glm::dot(velocity, touch->normal));
    // Bodies already stand at the end of the step, so the push must also undo the travel after the
    // touch. An overlap of 0.1 and an overshoot of 0.8 straight into the other give 0.1 + 0.8 -
    // 0.005 = 0.895.
    const float depth = std::max(0.0f, touch->distance - glm::dot(overshoot, touch->normal) - kSlop);
    const auto push = [&](RigidBody* body, float share) {
        // This also keeps out the null body of a collider without one.
        if (share == 0) return;
        // With shares 1 and 0.5, a takes 2/3 and b, its share negated, 1/3 the other way. A
        // closing speed of 4 and a bounce of 0.5 then change a by 4 and b by 2, so they part at 2.
        Vec3 away = touch->normal * share / (shareA + shareB);
        if (body->heldInPlane) away.z = 0;
        body->velocity += away * closing * (1 + bounce);
        body->current.position += away * depth;
        body->Show(body->current);
    };
    push(a.body, shareA);
    push(b.body, -shareB);
}

void Physics::DeliverContacts() {
    for (const Contact& contact : contacts) {
        const bool isOld = std::ranges::binary_search(earlierContacts, contact.key, {}, &Contact::key);
        Deliver(contact, isOld ? Phase::Stay : Phase::Enter);
    }
    for (const Contact& contact : earlierContacts) {
        if (!std::ranges::binary_search(contacts, contact.key, {}, &Contact::key))
            Deliver(contact, Phase::Exit);
    }
}

void Physics::Deliver(const Contact& contact, Phase phase) {
    static constexpr std::array kTriggerHooks{&Component::OnTriggerEnter, &Component::OnTriggerStay,
                                              &Component::OnTriggerExit};
    static constexpr std::array kCollisionHooks{&Component::OnCollisionEnter, &Component::OnCollisionStay,
                                                &Component::OnCollisionExit};
    Collider *a = contact.a, *b = contact.b;
    // A serial changes when its collider is disabled or enabled again, and contacts recorded under
    // the old one are dropped. Disabling a collider therefore brings no Exit.
    if (!a || !b || (std::uint64_t{a->serial} << 32 | b->serial) != contact.key) return;

    const auto tell = [&](Collider& own, Collider& other, float sign) {
        const auto notify = [&](Object& object) {
            const auto index = static_cast<std::size_t>(phase);
            if (contact.isTrigger) return object.Notify(kTriggerHooks[index], other);
            // The sign turns the normal away from the other and makes the velocity the other's as
            // seen from the receiver.
            object.Notify(kCollisionHooks[index],
                          Collision{other, other.BodyObject(), contact.point, contact.normal * sign,
                                    contact.relativeVelocity * -sign});
        };
        Object& bodyObject = own.BodyObject();
        notify(own.Owner());
        // A collider on the body's own object is told once, not twice.
        if (&bodyObject != &own.Owner()) notify(bodyObject);
    };
    tell(*a, *b, 1);
    tell(*b, *a, -1);
}

// Triggers are hit like solid colliders, since isTrigger is not consulted. Large proxies come
// first, then cells from near to far.
std::optional<CastHit> Physics::SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                           LayerMask layers) {
    direction = Normalised(direction);
    if (direction == kZero) return {};
    if (proxiesAreStale) GatherProxies();

    // Each proxy near the way is swept, and the nearest hit wins, so the order in which they are come to
    // does not matter; of two equally near, the one later in a walk along x from the origin does. Nothing
    // that the sweep would count as touched is passed over, however closely it is grazed.
    const float slack = kGrazing + (std::abs(origin.x) + std::abs(origin.y) + radius) * kRounding;
    std::optional<CastHit> hit;
    std::size_t hitIndex = 0;
    const bool forwards = direction.x >= 0;
    const auto test = [&](std::size_t index) {
        const Extent& extent = extents[index];
        if (!(layers.bits & extent.layerBit)) return;
        // Zero times an infinite maxDistance would be NaN.
        const float endY = direction.y == 0 ? origin.y : origin.y + direction.y * maxDistance;
        if (!(extent.top >= std::min(origin.y, endY) - radius - slack &&
              extent.bottom <= std::max(origin.y, endY) + radius + slack))
            return;
        const Proxy& proxy = proxies[index];
        const Vec3 offset = proxy.shape.centre - origin;
        // The point of the way nearest the proxy's centre. Offset (4, 3, 0) along x gives 4 and
        // leaves a gap of 3, which radius 0.5 and reach 2 cannot bridge, so the sweep is skipped.
        const float along = std::min(std::max(glm::dot(offset, direction), 0.0f), maxDistance);
        const float reach = proxy.reach + radius + slack;
        if (LengthSquared(offset - direction * along) > reach * reach) return;
        if (!proxy.collider || !proxy.collider->IsLive()) return;
        if (const auto touch = Sweep(origin, radius, direction, maxDistance, proxy.shape)) {
            if (hit && touch->distance == maxDistance && (forwards ? index < hitIndex : index > hitIndex))
                return;
            // Shortening the way makes the remaining tests stricter and lets the walk over the
            // grid stop early.
            maxDistance = touch->distance;
            hit = CastHit{proxy.collider, nullptr, touch->point, touch->normal, touch->distance};
            hitIndex = index;
        }
    };
    for (const std::uint32_t index : grid.large) test(index);

    if (!std::isfinite(origin.x + origin.y + direction.x + direction.y + radius)) {
        for (std::size_t index = 0; index < proxies.size(); ++index) test(index);
    } else if (grid.columns > 0) {
        // Line by line of the grid across the way ahead, along the axis nearest the direction, until
        // the lines lie beyond the nearest hit so far. The way is widened by the radius on every side.
        const bool alongX = std::abs(direction.x) >= std::abs(direction.y);
        const float step = alongX ? direction.x : direction.y, slope = alongX ? direction.y : direction.x;
        const float from = alongX ? origin.x : origin.y, fromAcross = alongX ? origin.y : origin.x;
        const float corner = alongX ? grid.x : grid.y;
        const int lines = alongX ? grid.columns : grid.rows;
        const float wide = radius + slack;
        // The first and last lines reach out for ever, as the cells of the grid do for the proxies.
        const float first = (from + (step > 0 ? -wide : wide) - corner) / grid.cell;
        int line = first >= 1 ? static_cast<int>(std::min(first, static_cast<float>(lines - 1))) : 0;
        const int toNext = step > 0 ? 1 : -1;
        const std::uint32_t mark = NewMark();
        if (step == 0) {
            // Straight along z: only the cells about the origin.
            for (int row = grid.Row(origin.y - wide); row <= grid.Row(origin.y + wide); ++row) {
                for (int column = grid.Column(origin.x - wide); column <= grid.Column(origin.x + wide);
                     ++column) {
                    for (const std::uint32_t index : grid.In(column, row)) {
                        if (std::exchange(marks[index], mark) != mark) test(index);
                    }
                }
            }
            // Keeps the loop below, which divides by step, from running.
            line = -1;
        }
        for (; line >= 0 && line < lines; line += toNext) {
            const float start = corner + static_cast<float>(line) * grid.cell;
            const float lower = line == 0 ? -kUnlimited : start - wide;
            const float upper = line == lines - 1 ? kUnlimited : start + grid.cell + wide;
            // Distances along the way between which the sphere can touch this line. From 5 with
            // step 0.8, a widened line from 5 to 9 gives 0 to 5; a slope of 0.6 then shifts the
            // way by 3 across.
            const float enter = ((step > 0 ? lower : upper) - from) / step;
            const float leave = ((step > 0 ? upper : lower) - from) / step;
            // Later lines are entered no sooner, so none of them can hold a nearer hit.
            if (enter > maxDistance) break;
            const float near = std::max(enter, 0.0f), far = std::min(leave, maxDistance);
            if (!(near <= far)) continue;
            const float a = fromAcross + slope * near;
            // A zero slope times an infinite far would be NaN.
            const float b = slope == 0 ? fromAcross : fromAcross + slope * far;
            const float low = std::min(a, b) - wide, high = std::max(a, b) + wide;
            const int across0 = alongX ? grid.Row(low) : grid.Column(low);
            const int across1 = alongX ? grid.Row(high) : grid.Column(high);
            for (int across = across0; across <= across1; ++across) {
                for (const std::uint32_t index : alongX ? grid.In(line, across) : grid.In(across, line)) {
                    if (std::exchange(marks[index], mark) != mark) test(index);
                }
            }
        }
    }
    // Looked up for the final hit alone, as it searches the parents.
    if (hit) hit->object = &hit->collider->BodyObject();
    return hit;
}

}  // namespace Tarnwick
