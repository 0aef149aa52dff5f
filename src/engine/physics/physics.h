#pragma once

#include <limits>
#include <optional>
#include <span>
#include <vector>

#include "engine/content/asset.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/service.h"

namespace Tarnwick {

/// The pairs of layers whose colliders pass through each other. All others meet.
class LayerMatrix : public Asset {
public:
    static void Describe(Type<LayerMatrix>& type);

    std::vector<std::array<Layer, 2>> ignore;
};

struct CastHit {
    Ref<Collider> collider;
    Ref<Object> object;  ///< The object of the collider's body or, without one, the collider's own.
    Vec3 point = kZero;
    Vec3 normal = kZero;
    float distance = 0;
};

/// Moves the bodies, finds and reports their contacts, and answers casts. Contacts are delivered after the
/// step, in the order in which their colliders were enabled, to the collider's object and to its body's.
/// A collider that is switched off leaves its contacts without an exit hook.
class Physics : public Service {
public:
    static constexpr float kUnlimited = std::numeric_limits<float>::infinity();

    /// The nearest collider, trigger or not, in the way of a moving sphere. Those that it starts inside
    /// are ignored. During the step hooks, casts see the colliders as the step's first cast found them.
    std::optional<CastHit> SphereCast(Vec3 origin, float radius, Vec3 direction,
                                      float maxDistance = kUnlimited, LayerMask layers = {});

    std::optional<CastHit> RayCast(Vec3 origin, Vec3 direction, float maxDistance = kUnlimited,
                                   LayerMask layers = {}) {
        return SphereCast(origin, 0, direction, maxDistance, layers);
    }

    void BeginSteps() override;
    void Simulate() override;
    void EndSteps() override;

private:
    friend class Collider;
    friend class RigidBody;

    /// What the searches need to know of a live collider.
    struct Proxy {
        Ref<Collider> collider;
        RigidBody* body;
        Shape shape;
        Layer layer;
        float reach;
        Vec3 travel;  ///< Over the step just taken.
        float left, right;
        float low, high;  ///< Below and above all that it reaches over the step, along y.
    };

    /// Where a proxy lies and what it is, packed close for the casts to pass over quickly.
    struct Extent {
        float bottom, top;
        std::uint32_t layerBit;
    };

    /// The cells of the grid that a proxy covers, from first to last along each axis.
    struct Cells {
        int column0, column1, row0, row1;
    };

    /// Squares over the stage, each listing in order the proxies whose bounds reach into it, so that the
    /// searches look only near where they are. A proxy that would cover too many is listed apart, in
    /// `large`, and every search looks at it.
    struct Grid {
        float x = 0, y = 0;  ///< The corner of the first cell.
        float cell = 1, perCell = 1;
        int columns = 0, rows = 0;
        std::vector<std::uint32_t> starts;   ///< Where each cell's proxies begin in `members`; one more.
        std::vector<std::uint32_t> members;  ///< Indices into `proxies`.
        std::vector<std::uint32_t> large;
        std::vector<Cells> covered;  ///< Of each proxy; an empty range for the large ones.

        int Column(float at) const;
        int Row(float at) const;
        std::span<const std::uint32_t> In(int column, int row) const {
            const std::size_t cell = static_cast<std::size_t>(row) * static_cast<std::size_t>(columns) +
                                     static_cast<std::size_t>(column);
            return {members.data() + starts[cell], members.data() + starts[cell + 1]};
        }
    };

    struct Contact {
        std::uint64_t key;  ///< The serials of both colliders.
        Ref<Collider> a, b;
        Vec3 point, normal, relativeVelocity;
        bool isTrigger;
    };

    enum class Phase { Enter, Stay, Exit };

    void Add(RigidBody& body);
    void Add(Collider& collider);
    void GatherProxies();
    void BuildGrid();
    void ReadLayerMatrix();
    void FindContacts();
    /// Gives each search a new mark, so that a proxy listed in several cells is looked at once.
    std::uint32_t NewMark();
    void Meet(const Proxy& a, const Proxy& b);
    void DeliverContacts();
    static void Deliver(const Contact& contact, Phase phase);

    std::vector<Ref<RigidBody>> bodies;
    std::vector<Ref<Collider>> colliders;
    std::vector<Proxy> proxies;   ///< From left to right.
    std::vector<Extent> extents;  ///< Of each proxy, in the same order.
    Grid grid;
    std::vector<std::uint32_t> marks;       ///< Of each proxy: the search that last looked at it.
    std::vector<std::uint32_t> candidates;  ///< Of one proxy, for the pair search.
    std::uint32_t lastMark = 0;
    std::vector<Contact> contacts, earlierContacts;
    std::array<LayerMask, 32> meets;
    std::uint32_t lastSerial = 0;
    bool proxiesAreStale = true;
    bool hasLayerMatrix = false;
};

}  // namespace Tarnwick
