#include "game/template/progression/TypeTalents.h"

namespace TemplateSystems {

std::string_view ToString(TypeTalents type) {
    switch (type) {
        case TypeTalents::Attack:
            return "Attack";
        case TypeTalents::HP:
            return "HP";
        case TypeTalents::Defense:
            return "Defense";
    }
    return {};
}

std::optional<TypeTalents> ParseTypeTalents(std::string_view name) {
    for (TypeTalents t : {TypeTalents::Attack, TypeTalents::HP, TypeTalents::Defense}) {
        if (ToString(t) == name) {
            return t;
        }
    }
    return std::nullopt;
}

}  // namespace TemplateSystems
