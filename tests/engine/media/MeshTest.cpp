/*
 * Builds meshes with the shape generators and checks their winding, bounds and vertex data. Closed
 * shapes run through one parameterised test that compares each triangle's normal with the
 * direction away from a point inside the shape. Flat shapes have no inside, so their normals are
 * compared with an axis instead. Append is checked for transforming, tinting and reindexing the
 * mesh it adds.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <ostream>
#include <string>

#include <glm/ext/matrix_transform.hpp>
#include <glm/geometric.hpp>

#include "ProcessTest.h"
#include "engine/media/Mesh.h"

namespace {

using Engine::Mesh;

// The cross product of two edges of the triangle whose first index sits at t. It is not
// normalised: its direction follows the winding and its length is twice the triangle's area, so a
// collapsed triangle gives zero.
glm::vec3 Normal(const Mesh& m, size_t t) {
    const glm::vec3 a = m.positions[m.indices[t]];
    return glm::cross(m.positions[m.indices[t + 1]] - a, m.positions[m.indices[t + 2]] - a);
}

// The mean of the three corners, used as a point on the triangle from which to judge its facing.
glm::vec3 Centroid(const Mesh& m, size_t t) {
    return (m.positions[m.indices[t]] + m.positions[m.indices[t + 1]] +
            m.positions[m.indices[t + 2]]) /
           3.0f;
}

// One case of the parameterised test: how to build the mesh and what is expected of it. The mesh
// is made inside the test body, not when the cases are registered.
struct ClosedShape {
    std::string name;
    std::function<Mesh()> make;
    glm::vec3 inside;  // a point inside the shape
    glm::vec3 boundsMin, boundsMax;
};

// A failing case names its shape instead of dumping the record's bytes.
void PrintTo(const ClosedShape& shape, std::ostream* os) {
    *os << shape.name;
}

class ClosedShapes : public ProcessTest, public ::testing::WithParamInterface<ClosedShape> {};

// The renderer skips triangles seen from behind: a triangle turned inward would leave a hole.
TEST_P(ClosedShapes, EveryTriangleFacesOutwardAndTheBoundsFit) {
    const ClosedShape& shape = GetParam();
    const Mesh m = shape.make();
    // An empty mesh would pass the loop below without a single check.
    ASSERT_GT(m.TriangleCount(), 0u);
    ASSERT_EQ(m.colors.size(), m.positions.size());
    ASSERT_EQ(m.uvs.size(), m.positions.size());
    for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
        const glm::vec3 n = Normal(m, t);
        ASSERT_GT(glm::length(n), 1e-7f) << "degenerate triangle " << t / 3;
        // The dot product is positive when the normal points away from the inner point. One such
        // point serves for the whole mesh because these shapes are convex, so it lies behind every
        // face.
        EXPECT_GT(glm::dot(n, Centroid(m, t) - shape.inside), 0.0f) << "triangle " << t / 3;
    }
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(m.BoundsMin()[axis], shape.boundsMin[axis], 1e-4f) << axis;
        EXPECT_NEAR(m.BoundsMax()[axis], shape.boundsMax[axis], 1e-4f) << axis;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Generators, ClosedShapes,
    ::testing::
        Values(ClosedShape{"Box",
                           [] {
                               // The arguments are full sizes around the origin, so 2, 4 and 6
                               // reach 1, 2 and 3 to each side.
                               return Mesh::Box({2, 4, 6});
                           },
                           {0, 0, 0},
                           {-1, -2, -3},
                           {1, 2, 3}},
               ClosedShape{"Cylinder",
                           [] { return Mesh::Cylinder(1, 3, 8); },
                           {0, 0, 0},
                           {-1, -1.5f, -1},
                           {1, 1.5f, 1}},
               // Ten segments put no vertex at +-90 degrees around y: the corners nearest +-z lie
               // at 72 and 108 degrees, so the bounds in z are 2 sin(72), not the radius.
               ClosedShape{"Sphere",
                           [] { return Mesh::Sphere(2, 10, 6); },
                           {0, 0, 0},
                           {-2, -2, -2 * std::sin(0.4f * std::numbers::pi_v<float>)},
                           {2, 2, 2 * std::sin(0.4f * std::numbers::pi_v<float>)}},
               ClosedShape{"Capsule",
                           [] { return Mesh::Capsule(0.5f, 3, 8, 3); },
                           {0, 0, 0},
                           {-0.5f, -1.5f, -0.5f},
                           {0.5f, 1.5f, 0.5f}},
               ClosedShape{"Cone",
                           [] { return Mesh::Cone(1, 2, 8); },
                           {0, 0.5f, 0},
                           {-1, 0, -1},
                           {1, 2, 1}},
               ClosedShape{
                   "MirroredBox",
                   [] {
                       // A scale of -1 along x reverses the winding of every triangle, so Append
                       // has to turn them back for the normals to keep pointing outward.
                       Mesh m;
                       m.Append(Mesh::Box({1, 1, 1}),
                                glm::scale(glm::mat4(1.0f), glm::vec3(-1, 1, 1)));
                       return m;
                   },
                   {0, 0, 0},
                   {-0.5f, -0.5f, -0.5f},
                   {0.5f, 0.5f, 0.5f}}),
    [](const auto& info) { return info.param.name; });

TEST(Mesh, FlatShapesFaceTheWayTheirNameSays) {
    for (const Mesh& m : {Mesh::Plane(6, 20, glm::vec4(1.0f), 2, 10), Mesh::Ring(1, 2, 12)}) {
        ASSERT_GT(m.TriangleCount(), 0u);
        for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
            // Counterclockwise seen from above gives a positive y, so these surfaces face up.
            EXPECT_GT(Normal(m, t).y, 0.0f);
        }
    }
    const Mesh quad = Mesh::Quad(2, 1);
    for (size_t t = 0; t + 2 < quad.indices.size(); t += 3) {
        EXPECT_LT(Normal(quad, t).z, 0.0f);  // toward a camera that looks along +z
    }
    const Mesh plane = Mesh::Plane(6, 20, glm::vec4(1.0f), 2, 10);
    // A grid of 2 by 10 cells with two triangles in each makes 40.
    EXPECT_EQ(plane.TriangleCount(), 2u * 2u * 10u);
    EXPECT_EQ(plane.BoundsMin(), glm::vec3(-3, 0, -10));
    EXPECT_EQ(plane.BoundsMax(), glm::vec3(3, 0, 10));
}

TEST(Mesh, AppendMovesAndTintsTheOtherMesh) {
    Mesh m = Mesh::Box({1, 1, 1}, glm::vec4(1, 1, 1, 1));
    const size_t before = m.positions.size();
    m.Append(Mesh::Box({1, 1, 1}, glm::vec4(1, 0.5f, 1, 1)),
             glm::translate(glm::mat4(1.0f), glm::vec3(0, 2, 0)), glm::vec4(0.5f, 1, 1, 1));
    EXPECT_EQ(m.positions.size(), before * 2);
    // The added box is centred at y = 2 and is 1 high, so its top lies at 2.5, while x and z still
    // end at 0.5.
    EXPECT_EQ(m.BoundsMax(), glm::vec3(0.5f, 2.5f, 0.5f));
    // The tint multiplies the vertex colour: (1, 0.5, 1, 1) times (0.5, 1, 1, 1) is (0.5, 0.5, 1,
    // 1). The last colour belongs to the appended box.
    EXPECT_EQ(m.colors.back(), glm::vec4(0.5f, 0.5f, 1, 1));
    // Appended indices count within the joined vertex list, so none may reach its size.
    for (uint32_t i : m.indices) {
        EXPECT_LT(i, m.positions.size());
    }
}

}  // namespace
