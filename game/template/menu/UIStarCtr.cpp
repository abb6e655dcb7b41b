/*
 * Shows a star count as a row of images, or as one evolved star above five. A count of 3 lights
 * images 0 to 2; zero or less lights none.
 */
#include "game/template/menu/UIStarCtr.h"

void UIStarCtr::DisplayStars(int32_t countStar, bool /*isShowUpgrade*/) {
    const bool evolved = countStar > 5;
    if (groupStar) {
        groupStar->SetActive(!evolved);
    }
    if (evoStarImage) {
        evoStarImage->Object().SetActive(evolved);
    }
    if (evolved) {
        return;
    }
    for (size_t i = 0; i < starImages.size(); ++i) {
        if (starImages[i]) {
            starImages[i]->Object().SetActive(static_cast<int32_t>(i) < countStar);
        }
    }
}
