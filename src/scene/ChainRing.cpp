/*
 * Polls the color setting each frame, calling SetActive only on a mismatch.
 */
#include "scene/ChainRing.h"

#include "look/ColorSet.h"

void ChainRing::LateUpdate() {
    const bool shown = ColorSet::_IsColorBlindSafe();
    if (_ring != nullptr && _ring->activeSelf() != shown) {
        _ring->SetActive(shown);
    }
}
