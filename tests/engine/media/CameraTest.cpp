/*
 * Checks Camera's projection from world points to screen pixels, the way back as rays, and the
 * choice of the active camera in a World. A projected point has its pixel position in x and y and
 * its depth in front of the camera in z. Expected edges follow from the tangent of half the
 * vertical field of view: at 60 degrees and depth 10, the top edge lies 10 * tan(30°), about 5.77,
 * above the axis.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "ProcessTest.h"
#include "engine/core/World.h"
#include "engine/media/Camera.h"

namespace {

using Engine::Camera;

struct CameraFixture : ProcessTest {
    Engine::World world;
    Camera& camera = world.CreateObject("Camera").AddComponent<Camera>();
    const glm::vec2 screen{540.0f, 960.0f};

    // Meant for points that must be visible. A refused point is reported with its coordinates, but
    // the test goes on with whatever `out` holds.
    glm::vec3 Project(glm::vec3 p) {
        glm::vec3 out(-1.0f);
        EXPECT_TRUE(camera.WorldToScreen(p, screen, out)) << p.x << "," << p.y << "," << p.z;
        return out;
    }
};

TEST_F(CameraFixture, AxesLandWhereAPortraitViewerExpectsThem) {
    // At the origin looking along +z: right is +x, up is +y, screen y grows downward.
    const glm::vec3 centre = Project({0, 0, 10});
    EXPECT_NEAR(centre.x, 270.0f, 1e-3f);
    EXPECT_NEAR(centre.y, 480.0f, 1e-3f);
    EXPECT_NEAR(centre.z, 10.0f, 1e-4f);
    EXPECT_GT(Project({1, 0, 10}).x, centre.x);
    EXPECT_LT(Project({0, 1, 10}).y, centre.y);
    // Farther away, the same offset shrinks toward the centre.
    EXPECT_LT(Project({1, 0, 20}).x, Project({1, 0, 10}).x);
}

TEST_F(CameraFixture, ALongerScreenKeepsTheWidthItHasAtNineBySixteen) {
    camera.SetFieldOfView(60.0f);
    // The limit is an aspect ratio, width over height: 0.5625 here. Narrower screens get a larger
    // vertical field of view so that their width shows the same part of the world.
    camera.SetKeepsWidthBelow(9.0f / 16.0f);
    // A point at the right edge of a 9:16 view stays at the right edge of a 9:20 one; at
    // 9:16 and wider the vertical field of view holds.
    const float edge = 10.0f * std::tan(glm::radians(30.0f)) * 9.0f / 16.0f;
    // `edge` is about 3.25. The sizes have aspects of 0.5625, 0.45 and 0.45, and in each the point
    // should land at x equal to the full width.
    for (const glm::vec2 size :
         {glm::vec2(540, 960), glm::vec2(720, 1600), glm::vec2(1080, 2400)}) {
        glm::vec3 out;
        ASSERT_TRUE(camera.WorldToScreen({edge, 0, 10}, size, out));
        EXPECT_NEAR(out.x, size.x, 0.05f) << size.y;
    }
    EXPECT_FLOAT_EQ(camera.FieldOfViewFor(9.0f / 16.0f), 60.0f);
    EXPECT_FLOAT_EQ(camera.FieldOfViewFor(16.0f / 9.0f), 60.0f);
    // At an aspect of 0.45 the half angle has a tangent of 0.577 * 0.5625 / 0.45, about 0.722,
    // which makes a field of view near 71.6 degrees.
    EXPECT_GT(camera.FieldOfViewFor(9.0f / 20.0f), 60.0f);
    // No aspect lies below zero, so this turns the widening off.
    camera.SetKeepsWidthBelow(0.0f);
    EXPECT_FLOAT_EQ(camera.FieldOfViewFor(9.0f / 20.0f), 60.0f);
}

TEST_F(CameraFixture, TheEdgesOfTheFieldOfViewAreTheEdgesOfTheScreen) {
    camera.SetFieldOfView(60.0f);
    const float t = std::tan(glm::radians(30.0f));
    const float aspect = screen.x / screen.y;
    // Screen y grows downward, so the upper edge of the view is y = 0 and the lower one is the
    // screen height.
    EXPECT_NEAR(Project({0, 10 * t, 10}).y, 0.0f, 1e-2f);
    EXPECT_NEAR(Project({0, -10 * t, 10}).y, screen.y, 1e-2f);
    EXPECT_NEAR(Project({10 * t * aspect, 0, 10}).x, screen.x, 1e-2f);
    EXPECT_NEAR(Project({-10 * t * aspect, 0, 10}).x, 0.0f, 1e-2f);
}

TEST_F(CameraFixture, PointsBehindOrBeforeTheNearPlaneAreNotProjected) {
    camera.SetClipPlanes(0.5f, 100.0f);
    glm::vec3 out;
    // Dividing by a negative depth would mirror this point onto the screen, so it must be refused
    // instead of given a position.
    EXPECT_FALSE(camera.WorldToScreen({0, 0, -5}, screen, out));
    // The near plane is at 0.5, so depths of 0.4 and 0.6 test its two sides.
    EXPECT_FALSE(camera.WorldToScreen({0, 0, 0.4f}, screen, out));
    EXPECT_TRUE(camera.WorldToScreen({0, 0, 0.6f}, screen, out));
}

TEST_F(CameraFixture, FollowsItsTransform) {
    // Behind and above the base, looking down the lane: the far end is higher on the screen.
    camera.GetTransform().SetPosition({0, 12, -6});
    camera.GetTransform().LookAt({0, 0, 8});
    // The point the camera looks at must land in the middle of the screen, 270 by 480.
    const glm::vec3 target = Project({0, 0, 8});
    EXPECT_NEAR(target.x, 270.0f, 1e-2f);
    EXPECT_NEAR(target.y, 480.0f, 1e-2f);
    const glm::vec3 nearEnd = Project({0, 0, 0});
    const glm::vec3 farEnd = Project({0, 0, 20});
    EXPECT_GT(nearEnd.y, farEnd.y);
    EXPECT_GT(farEnd.z, nearEnd.z);
    // A point on the right side of the lane stays on the right half.
    EXPECT_GT(Project({3, 0, 10}).x, 270.0f);
}

TEST_F(CameraFixture, ScreenRaysGoBackThroughTheProjectedPoints) {
    camera.GetTransform().SetPosition({1, 8, -4});
    // Turning the camera on two axes, away from the origin, makes a mistake in undoing its
    // position or rotation show up.
    camera.GetTransform().SetEulerAngles({40, 10, 0});
    for (glm::vec3 p : {glm::vec3(0, 0, 5), glm::vec3(-2, 1, 9), glm::vec3(3, 0, 15)}) {
        const glm::vec3 s = Project(p);
        glm::vec3 origin, direction;
        camera.ScreenToRay({s.x, s.y}, screen, origin, direction);
        // Measuring from the returned origin keeps the check valid wherever on the ray that origin
        // lies. A dot product above 0.99999 allows about a quarter of a degree.
        const glm::vec3 toPoint = glm::normalize(p - origin);
        EXPECT_GT(glm::dot(direction, toPoint), 0.99999f);
        EXPECT_NEAR(glm::length(direction), 1.0f, 1e-5f);
    }
}

TEST(CameraSelection, TheHighestPriorityMainCameraIsActiveAndViewCamerasAreNot) {
    Engine::World world;
    EXPECT_EQ(Camera::Active(world), nullptr);
    Camera& low = world.CreateObject("Low").AddComponent<Camera>();
    Camera& high = world.CreateObject("High").AddComponent<Camera>();
    high.SetPriority(5);
    Camera& view = world.CreateObject("Preview").AddComponent<Camera>();
    view.SetPriority(10);
    // With a priority of 10 this camera would win, but a target view takes it out of the choice
    // for Active and makes it findable by that name.
    view.SetTargetView("hero");
    EXPECT_EQ(Camera::Active(world), &high);
    EXPECT_EQ(Camera::ForView(world, "hero"), &view);
    EXPECT_EQ(Camera::ForView(world, "other"), nullptr);
    // An inactive object drops its camera from the choice, and so does a disabled component below.
    // At the end just the view camera is left, and it does not stand in as the active one.
    high.Object().SetActive(false);
    EXPECT_EQ(Camera::Active(world), &low);
    low.SetEnabled(false);
    EXPECT_EQ(Camera::Active(world), nullptr);
}

}  // namespace
