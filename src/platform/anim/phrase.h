#pragma once

#include <compare>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/clip.h"

// The words of a pose, a key or a swing: `happy + ~wave*0.5, Head.rot 10, back, sound giggle`.
namespace nuvi::anim {

/// A fault in a phrase; the reader of the file adds the place.
struct PhraseError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A property of a bone. An empty bone is the animator's own object.
struct Target {
    std::string bone;
    std::string property;
    auto operator<=>(const Target&) const = default;
};

struct Setting {
    Change change;
    Vec4 touched{0};
    std::optional<std::string> choice;  ///< The value of a property that switches, in place of `change`.
    int source = 0;                     ///< Where it was written, as the reader numbers its places.
};

using Pose = std::map<Target, Setting>;

/// Lays `top` over `pose`: shifts add up, scalings multiply, and of two plain values the later holds.
void Stack(Pose& pose, const Pose& top);
/// Swaps the bones that end in L and R, and turns sideways moves and turns round.
Pose Mirrored(const Pose& pose);

/// Splits at commas and at " + ", except inside quotes.
std::vector<std::string> Clauses(std::string_view phrase);
std::optional<float> ToNumber(std::string_view word);
float Number(std::string_view word);

/// Reads a clause that is a named pose (`~wave*0.5`) or a property with its value (`Arm*.rot 40`). In a swing, a bare
/// number is always a change and never the value itself.
Pose ReadPoseClause(std::string_view clause, int source, bool swing,
                    const std::function<Pose(const std::string&)>& namedPose);

}  // namespace nuvi::anim
