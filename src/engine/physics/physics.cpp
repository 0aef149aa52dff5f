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
    collider.serial = ++lastSerial;
    if (!std::exchange(collider.listed, true)) colliders.push_back(&collider);
    proxiesAreStale = true;
}

void Physics::BeginSteps() {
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
            meets[a.index].bits &= ~LayerMask::Of(b).bits;
            meets[b.index].bits &= ~LayerMask::Of(a).bits;
        }
    }
}

void Physics::GatherProxies() {
    proxiesAreStale = false;
    proxies.clear();
    widestProxy = 0;
    for (Collider* collider : colliders) {
        if (!collider || !collider->IsLive()) continue;
        RigidBody* body = collider->AttachedBody();
        if (body && !body->IsLive()) body = nullptr;
        const Shape shape = collider->WorldShape();
        const float reach = shape.Reach();
        const Vec3 travel = body ? body->current.position - body->previous.position : kZero;
        const float left = shape.centre.x - std::max(travel.x, 0.0f) - reach;
        const float right = shape.centre.x - std::min(travel.x, 0.0f) + reach;
        if (!std::isfinite(right - left)) continue;
        proxies.push_back({collider, body, shape, collider->Owner().layer, reach, travel, left, right});
        widestProxy = std::max(widestProxy, right - left);
    }
    std::ranges::sort(proxies, {}, &Proxy::left);
    extents.clear();
    for (const Proxy& proxy : proxies) {
        extents.push_back({proxy.left, proxy.shape.centre.y - proxy.reach, proxy.shape.centre.y + proxy.reach,
                           LayerMask::Of(proxy.layer).bits});
    }
}

void Physics::FindContacts() {
    std::swap(contacts, earlierContacts);
    contacts.clear();
    for (auto a = proxies.begin(); a != proxies.end(); ++a) {
        for (auto b = a + 1; b != proxies.end() && b->left <= a->right; ++b) {
            if (a->body == b->body || !meets[a->layer.index].Contains(b->layer)) continue;
            a->collider->serial < b->collider->serial ? Meet(*a, *b) : Meet(*b, *a);
        }
    }
    std::ranges::sort(contacts, {}, &Contact::key);
}

void Physics::Meet(const Proxy& a, const Proxy& b) {
    const Vec3 travel = a.travel - b.travel;
    const float travelled = glm::length(travel);
    if (glm::distance(a.shape.centre, b.shape.centre) > a.reach + b.reach + travelled) return;

    const bool isTrigger = a.collider->isTrigger || b.collider->isTrigger;
    const float shareA = a.body ? a.body->InverseMass() : 0;
    const float shareB = b.body ? b.body->InverseMass() : 0;
    if (!isTrigger && shareA + shareB == 0) return;

    // A fast pair is tried at several points of its way, so that neither jumps over the other.
    const float stride = std::max((Thickness(a.shape) + Thickness(b.shape)) / 2, 0.01f);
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

    const Vec3 velocity = (shareA > 0 ? a.body->velocity : kZero) - (shareB > 0 ? b.body->velocity : kZero);
    const std::uint64_t key = std::uint64_t{a.collider->serial} << 32 | b.collider->serial;
    contacts.push_back({key, a.collider, b.collider, touch->point, touch->normal, velocity, isTrigger});
    if (isTrigger) return;

    const float bounce = (a.collider->bounciness + b.collider->bounciness) / 2;
    const float closing = std::max(0.0f, -glm::dot(velocity, touch->normal));
    const float depth = std::max(0.0f, touch->distance - glm::dot(overshoot, touch->normal) - kSlop);
    const auto push = [&](RigidBody* body, float share) {
        if (share == 0) return;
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
    if (!a || !b || (std::uint64_t{a->serial} << 32 | b->serial) != contact.key) return;

    const auto tell = [&](Collider& own, Collider& other, float sign) {
        const auto notify = [&](Object& object) {
            const auto index = static_cast<std::size_t>(phase);
            if (contact.isTrigger) return object.Notify(kTriggerHooks[index], other);
            object.Notify(kCollisionHooks[index],
                          Collision{other, other.BodyObject(), contact.point, contact.normal * sign,
                                    contact.relativeVelocity * -sign});
        };
        Object& bodyObject = own.BodyObject();
        notify(own.Owner());
        if (&bodyObject != &own.Owner()) notify(bodyObject);
    };
    tell(*a, *b, 1);
    tell(*b, *a, -1);
}

std::optional<CastHit> Physics::SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                           LayerMask layers) {
    direction = Normalised(direction);
    if (direction == kZero) return {};
    if (proxiesAreStale) GatherProxies();

    // The proxies are walked outwards from the origin, and the span still to search shrinks to the
    // nearest hit so far.
    float left = 0, right = 0, bottom = 0, top = 0;
    const auto span = [&] {
        const float endX = direction.x == 0 ? origin.x : origin.x + direction.x * maxDistance;
        const float endY = direction.y == 0 ? origin.y : origin.y + direction.y * maxDistance;
        left = std::min(origin.x, endX) - radius - widestProxy;
        right = std::max(origin.x, endX) + radius;
        bottom = std::min(origin.y, endY) - radius;
        top = std::max(origin.y, endY) + radius;
    };
    span();
    std::optional<CastHit> hit;
    const auto test = [&](const Proxy& proxy) {
        const Vec3 offset = proxy.shape.centre - origin;
        const float along = std::min(std::max(glm::dot(offset, direction), 0.0f), maxDistance);
        const float reach = proxy.reach + radius;
        if (LengthSquared(offset - direction * along) > reach * reach) return;
        if (!proxy.collider || !proxy.collider->IsLive()) return;
        if (const auto touch = Sweep(origin, radius, direction, maxDistance, proxy.shape)) {
            maxDistance = touch->distance;
            hit = CastHit{proxy.collider, nullptr, touch->point, touch->normal, touch->distance};
            span();
        }
    };
    const auto visit = [&](std::size_t index) {
        const Extent& extent = extents[index];
        if (layers.bits & extent.layerBit && extent.top >= bottom && extent.bottom <= top)
            test(proxies[index]);
    };
    const auto first = [&](float x) {
        return static_cast<std::size_t>(std::ranges::lower_bound(extents, x, {}, &Extent::left) -
                                        extents.begin());
    };
    if (direction.x >= 0) {
        for (std::size_t index = first(left); index < extents.size() && extents[index].left <= right; ++index)
            visit(index);
    } else {
        const auto beyond = std::ranges::upper_bound(extents, right, {}, &Extent::left);
        for (auto index = static_cast<std::size_t>(beyond - extents.begin());
             index > 0 && extents[index - 1].left >= left;)
            visit(--index);
    }
    if (hit) hit->object = &hit->collider->BodyObject();
    return hit;
}

}  // namespace Tarnwick
