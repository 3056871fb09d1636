#pragma once

#include "bake/picture/expression.h"
#include "bake/picture/markup.h"

namespace nuvi::bake {

/// Unfolds what a drawing says only once: <include>, <let>, <def> and its uses, <repeat>, if=, $names and {sums}.
class Expander {
public:
    /// Includes are looked for beside the file that names them, then under `artFolder`.
    explicit Expander(fs::path artFolder) : artFolder_(std::move(artFolder)) {}

    /// An element with <variant> children comes out once for each, with the attribute "variant" set to its id.
    std::vector<Element> Expand(const Element& root);

private:
    struct Scope {
        Parameters parameters;
        /// What stands for <slot/> in the <def> being unfolded.
        const std::vector<Element>* slot = nullptr;
        int depth = 0;
    };

    void Add(const Element& source, Scope& scope, std::vector<Element>& out);
    void AddChildren(const Element& source, Scope& scope, std::vector<Element>& out);
    void AddVariants(const Element& source, const Scope& scope, std::vector<Element>& out);
    void AddInclude(const Element& head, Scope& scope, std::vector<Element>& out);
    void AddRepeat(Element head, const Element& source, const Scope& scope, std::vector<Element>& out);
    Element UseDef(Element head, const Element& source, const Scope& scope);
    /// The element without its children, with its values worked out.
    Element Head(const Element& source, const Scope& scope);

    fs::path artFolder_;
    std::map<std::string, Element> defs_;
    std::minstd_rand random_;
};

}  // namespace nuvi::bake
