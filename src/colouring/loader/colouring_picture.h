#pragma once

#include <fmt/format.h>

#include "colouring/loader/res_manager.h"
#include "platform/assets/assets.h"
#include "platform/render/material.h"

namespace nuvi {

/// One picture of the book, and its three files. Both numbers count from 1.
struct ColouringPicture {
    int level = 1;
    int number = 1;

    std::string LinePath() const { return Stem() + ".png"; }
    std::string ColorPath() const { return Stem() + "c.png"; }
    std::string PaintingPath() const { return fmt::format("{}_{}.png", level, number); }
    std::filesystem::path PaintingFile() const;

    /// For `LoadGroup`; the child's painting only if there is one.
    ResManager::Group Requests(bool toPaintOn = false) const;
    // Once the group has loaded; empty for a file that did not.
    Asset<Texture> LineArt() const;
    Asset<Texture> ColorPicture() const;
    /// Also empty for a painting of another size than the colour picture, which the page cannot go on with.
    Asset<Texture> Painting() const;
    /// Lets go of the painting that the group loaded, whatever its size.
    void DisposePainting() const;
    /// Fills the slots of a `colouring-picture` material.
    void ShowOn(Material& material) const;

private:
    std::string Stem() const;
};

/// Carries the chosen picture into the colouring page.
class GlobalManager : public Lasting<GlobalManager> {
public:
    int currentLevel = 1;
    int currentItemIndex = 1;

    /// A level as the picture files write it: with a 0 in front of a single digit.
    static std::string FormatNumber(int num) { return fmt::format("{:02}", num); }

    ColouringPicture Picture() const { return {currentLevel, currentItemIndex}; }
    void OnCreate() override { Claim("[GlobalManager]"); }
};

}  // namespace nuvi
