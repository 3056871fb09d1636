/*
 * Builds a text picture of a draw list: a heading for each pass, then a line for each batch in it.
 * The objects traced to the batches are gathered per batch first, because the passes are walked
 * afterwards and look them up by batch index. A list with no traced sources still gives its lines,
 * with nothing after the colon.
 */
#include "draw_calls.h"

#include <ranges>

#include "platform/render/draw_list.h"
#include "platform/scene/object.h"

namespace nuvi::bench {
namespace {

/// How many of the objects that fill one batch are named.
constexpr size_t kSourcesNamed = 4;

// The order of the tests matters: null is answered before the texture is touched, and a target is
// named before its file is asked for.
std::string TextureName(const Texture* texture) {
    if (!texture) return "white";
    if (texture->IsTarget()) return "target";
    return texture->File().empty() ? "made" : texture->File().stem().string();
}

std::string_view BlendName(Blend blend) {
    switch (blend) {
        case Blend::Alpha: return "alpha";
        case Blend::Add: return "add";
        case Blend::Multiply: return "multiply";
    }
    return "";
}

}  // namespace

std::string DescribeDrawCalls(const DrawList& list) {
    // One slot a batch, so that a batch's index in the list finds its objects directly.
    std::vector<std::vector<const Object*>> sources(list.Batches().size());
    for (const DrawList::Traced& traced : list.TracedSources()) {
        auto& named = sources[traced.batch];
        // An object that filled a batch several times is named once, in the order of first
        // appearance; null sources are skipped.
        if (traced.source && std::ranges::find(named, traced.source) == named.end()) named.push_back(traced.source);
    }
    std::string text;
    for (size_t pass = 0; pass < list.Passes().size(); ++pass) {
        const DrawList::Pass& drawn = list.Passes()[pass];
        text += fmt::format("pass {}{}{}\n", pass, drawn.view.target ? " into a target" : "",
                            drawn.view.clear ? " cleared" : "");
        // The index runs over the whole list and does not restart with each pass, so a printed
        // number identifies one batch.
        for (size_t index = drawn.firstBatch; index < drawn.firstBatch + drawn.batchCount; ++index) {
            const DrawList::Batch& batch = list.Batches()[index];
            const auto& [style, clip, mask] = batch.state;
            std::vector<std::string> names;
            for (const Object* object : sources[index] | std::views::take(kSourcesNamed))
                names.push_back(object->Path());
            // With 7 sources, four paths are followed by "3 more".
            if (sources[index].size() > kSourcesNamed)
                names.push_back(fmt::format("{} more", sources[index].size() - kSourcesNamed));
            // A mesh batch passes null for its texture and so reads "white"; its triangles come
            // from the mesh, the others' from the batch's own indices, where 12 make 4.
            text += fmt::format(
                "  {:>3} {:<26} {:<8} {}{}{}{}{} {} triangles: {}\n", index,
                TextureName(batch.mesh ? nullptr : style.texture),
                style.material ? style.material->GetShader().file : "", BlendName(style.blend), clip ? " clipped" : "",
                mask ? " masked" : "", batch.mesh ? " mesh" : "", batch.faded ? " faded" : "",
                batch.mesh ? batch.mesh->Indices().size() / 3 : batch.indices.size() / 3, fmt::join(names, ", "));
        }
    }
    return text;
}

}  // namespace nuvi::bench
