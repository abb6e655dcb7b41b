#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/gameplay/ui/ItemInfo.h"

// A reward cell: icon, name and quantity ("+150").
class UIItem : public Engine::Component {
  public:
    Engine::Ref<Engine::Ui::Image> _icon;
    Engine::Ref<Engine::Ui::Label> _txtName;
    Engine::Ref<Engine::Ui::Label> _txtQuantity;
    std::string _strPrefix = "+";
    std::string _strSuffix;
    int32_t _valueThreshold = 1;

    const std::string& Id() const { return id_; }
    void SetId(std::string id) { id_ = std::move(id); }
    double Quantity() const { return quantity_; }
    void SetQuantity(double quantity) { quantity_ = quantity; }
    const std::string& ItemType() const { return itemType_; }
    void SetItemType(std::string type) { itemType_ = std::move(type); }
    Engine::Ui::Image* Icon() const { return _icon.Get(); }
    Engine::Ui::Label* TxtName() const { return _txtName.Get(); }
    Engine::Ui::Label* TxtQuantity() const { return _txtQuantity.Get(); }

    // Shows a reward: its Id as the name, its icon by address, its quantity when at least the
    // threshold in size (prefix and suffix only on a positive quantity).
    void Setup(const ItemInfo& info);
    void Setup(const std::string& customSprite, const std::string& name, int32_t quantity);
    // The quantity with prefix and suffix when at least the threshold, hidden otherwise.
    void SetupQuantity();

  private:
    std::string id_;
    double quantity_ = 0.0;
    std::string itemType_;
};
