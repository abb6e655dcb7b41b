#pragma once

namespace Engine {

class Collider;

// Hands the physics' trigger contacts to the components: every active and enabled component on
// the receiving collider's object gets the hook, told of the other collider.
class ContactDispatcher {
  public:
    static void DeliverEntered(Collider& receiver, Collider& other);
    static void DeliverLeft(Collider& receiver, Collider& other);
};

}  // namespace Engine
