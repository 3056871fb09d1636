#pragma once

#include "platform/scene/object.h"

namespace nuvi {

/// Shows three neighbours of a row of cards.
class CardPager {
public:
    void ShowFirst(const std::vector<Ref<Object>>& cards) { Show(cards, 0); }
    /// By one card, and round at the ends.
    void Turn(const std::vector<Ref<Object>>& cards, bool next) {
        const int starts = std::max(static_cast<int>(cards.size()) - kShown + 1, 1);
        Show(cards, (first_ + starts + (next ? 1 : -1)) % starts);
    }

private:
    static constexpr int kShown = 3;

    void Show(const std::vector<Ref<Object>>& cards, int first) {
        first_ = first;
        for (int i = 0; i < std::ssize(cards); ++i) cards[i]->SetActive(i >= first && i < first + kShown);
    }

    int first_ = 0;
};

}  // namespace nuvi
