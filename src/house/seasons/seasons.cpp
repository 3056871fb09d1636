/*
 * Decides whether today falls within a season and, if it does, puts out that season's eggs or
 * decorations. Both kinds ask CanCreate, which hands the local day and month to Covers.
 * Decorations are made once for each entry, and are later shown or hidden through their places.
 */
#include "house/seasons/seasons.h"

#include "platform/render/sprite_renderer.h"
#include "platform/scene/run.h"

namespace nuvi {

bool Season::CanCreate() const {
    const std::chrono::year_month_day today{std::chrono::floor<std::chrono::days>(Time::ToLocal(Time::Now()))};
    return Covers(static_cast<unsigned>(today.day()), static_cast<unsigned>(today.month()));
}

// In each date x is the day and y the month. From (20, 12) to (5, 1), 25 December passes since 25
// >= 20, and 3 January since 3 <= 5. From (24, 10) to (31, 10) the first month tests both ends, so
// 20 October fails.
bool Season::Covers(int day, int month) const {
    const glm::ivec2 start(StartDate), end(EndDate);
    // A window that ends on an earlier day of its first month runs over New Year, and keeps that month's end.
    const bool withinOneMonth = start.y == end.y && start.x <= end.x;
    if (month == start.y) return day >= start.x && (!withinOneMonth || day <= end.x);
    if (month == end.y) return day <= end.x;
    return CoversMonthsBetween() && month > start.y && month < end.y;
}

void Easter::Describe(Schema<Easter>& schema) {
    schema.Inherit<Season>();
    NUVI_FIELDS(schema, EasterDecorates, EggsSprites);
    NUVI_OPERATIONS(schema, EasterED);
}

void Easter::EasterED() {
    if (!CanCreate()) return;
    for (const Ref<Object>& egg : EasterDecorates) {
        egg->SetActive(true);
        // Each egg draws for itself, so two may look alike.
        egg->Get<SpriteRenderer>()->sprite = Random::Pick(EggsSprites);
    }
}

void DecoratedSeason::Describe(Schema<DecoratedSeason>& schema) {
    schema.Inherit<Season>();
    NUVI_FIELDS(schema, Assetss);
    NUVI_OPERATIONS(schema, CreateAll, CreateAsset, EDAsset);
}

void DecoratedSeason::DecorateIfDue() {
    if (CanCreate()) CreateAll();
}

void DecoratedSeason::CreateAll() {
    for (int entry = 0; entry < std::ssize(Assetss); ++entry) CreateAsset(entry);
}

void DecoratedSeason::CreateAsset(int room) {
    const auto& [place, decoration] = Assetss.at(room);
    // The decoration is made under its place, which lets EDAsset switch both through the place
    // alone.
    if (place && decoration) decoration.MakeAt(place->Position(), place);
}

void DecoratedSeason::EDAsset(bool shown) {
    for (const HalloweenAsset& entry : Assetss) {
        if (entry.CaseFor) entry.CaseFor->SetActive(shown);
    }
}

void HalloweenEvent::Describe(Schema<HalloweenEvent>& schema) {
    schema.Inherit<DecoratedSeason>();
    NUVI_OPERATIONS(schema, CallInstaHelloween);
}

void HalloweenEvent::OnCreate() {
    if (!instance) instance = this;
}

}  // namespace nuvi
