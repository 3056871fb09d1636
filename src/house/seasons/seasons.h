#pragma once

#include "platform/assets/assets.h"
#include "platform/scene/template.h"

namespace nuvi {

struct Sprite;

/// A stretch of the year. Dates are (day, month), and the window may run over New Year.
class Season : public Component {
public:
    static void Describe(Schema<Season>& schema) { NUVI_FIELDS(schema, StartDate, EndDate); }

    Vec2 StartDate{1, 1};
    Vec2 EndDate{1, 1};

    /// Whether today, by the local calendar, is inside.
    bool CanCreate() const;
    bool Covers(int day, int month) const;

private:
    /// Without this a season is only the ends of its first and last month.
    virtual bool CoversMonthsBetween() const { return false; }
};

/// Hides painted eggs about the house.
class Easter : public Season {
public:
    static void Describe(Schema<Easter>& schema);

    /// Hidden objects, each with a sprite renderer.
    std::vector<Ref<Object>> EasterDecorates;
    std::vector<Asset<Sprite>> EggsSprites;

    void EasterED();
    void OnStart() override { EasterED(); }

private:
    bool CoversMonthsBetween() const override { return true; }
};

/// One decoration and its place.
struct HalloweenAsset {
    Ref<Object> CaseFor;
    Template HalloweenPrefab;

    static void Describe(Schema<HalloweenAsset>& schema) { NUVI_FIELDS(schema, CaseFor, HalloweenPrefab); }
};

/// A season that puts up decorations when the house starts.
class DecoratedSeason : public Season {
public:
    static void Describe(Schema<DecoratedSeason>& schema);

    std::vector<HalloweenAsset> Assetss;

    void CreateAll();
    void CreateAsset(int room);
    /// Shows or hides the places, with what stands there.
    void EDAsset(bool shown);

    void OnStart() override { DecorateIfDue(); }

protected:
    void DecorateIfDue();
};

class Christmass : public DecoratedSeason {
public:
    static void Describe(Schema<Christmass>& schema) { schema.Inherit<DecoratedSeason>(); }
};

class HalloweenEvent : public DecoratedSeason {
public:
    static inline Ref<HalloweenEvent> instance;
    static void Describe(Schema<HalloweenEvent>& schema);

    void CallInstaHelloween() { DecorateIfDue(); }
    void OnCreate() override;
};

}  // namespace nuvi
