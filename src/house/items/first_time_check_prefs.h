#pragma once

#include "house/items/catalogue.h"

namespace nuvi {

/// Moves the owned items and the level of an earlier version of the game into the save file, once.
class FirstTimeCheckPrefs : public Component {
public:
    static void Describe(Schema<FirstTimeCheckPrefs>& schema);

    /// The catalogue of each room, by room number.
    std::vector<Asset<ChangeItemsScriptable>> AllItems;

    void CheckOnStart();
    void OnStart() override { CheckOnStart(); }

private:
    /// Whether any was owned.
    bool CopyOwnedItems() const;
};

}  // namespace nuvi
