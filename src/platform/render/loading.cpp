// How pictures, shaders and materials come from the content.
#include <sstream>

#include "platform/assets/assets.h"
#include "platform/render/material.h"
#include "platform/scene/run.h"
#include "platform/storage/files.h"

namespace nuvi {
namespace {

/// The bake's sprites.tsv of every content folder. A line is read when its sprite is first asked for.
struct SpriteIndex : System {
    struct Line {
        std::filesystem::path folder;
        std::string columns;
    };
    std::unordered_map<std::string, Line> lines;
    // Keyed by the full path, so pages of one name in two folders stay apart. The pointers are
    // weak: a page lives only as long as something else, such as a sprite, holds it.
    std::map<std::filesystem::path, std::weak_ptr<Texture>> pages;

    SpriteIndex() {
        for (const std::filesystem::path& folder : Run::Current().Setup().contentFolders) {
            // When `ReadFile` gives nothing, the folder adds no lines.
            std::istringstream file(ReadFile(folder / "sprites.tsv").value_or(""));
            for (std::string name, columns; std::getline(file, name, '\t') && std::getline(file, columns);) {
                // `try_emplace` keeps what is there, so the first folder that names a sprite wins
                // over later ones.
                lines.try_emplace(name, folder, columns);
            }
        }
    }

    // Gives the page's texture while it is still alive, or else makes it anew, so sprites from one
    // page share one texture.
    std::shared_ptr<Texture> Page(const std::filesystem::path& file) {
        std::shared_ptr<Texture> page = pages[file].lock();
        if (!page) pages[file] = page = std::make_shared<Texture>(file);
        return page;
    }
};

}  // namespace

bool Sprite::Exists(const std::string& name) { return Use<SpriteIndex>().lines.contains(name); }

// The '/' keeps 'ui' from matching 'uikit', while 'ui' itself and 'ui/button' match. The names
// come in no fixed order.
std::vector<std::string> Sprite::NamesUnder(const std::string& name) {
    std::vector<std::string> names;
    for (const auto& [other, line] : Use<SpriteIndex>().lines) {
        if (other == name || other.starts_with(name + '/')) names.push_back(other);
    }
    return names;
}

std::shared_ptr<Sprite> Sprite::Load(const std::string& name) {
    if (!Exists(name)) throw std::runtime_error("there is no picture '" + name + "'");
    SpriteIndex& index = Use<SpriteIndex>();
    const SpriteIndex::Line& line = index.lines.at(name);
    std::istringstream columns(line.columns);
    std::string page;
    PixelRect area;
    Vec2 trim, size, pivot;
    float density = 1;
    Vec4 border;
    // The page's name is read up to its tab and so may hold spaces; the numbers after it are split
    // at white space.
    std::getline(columns, page, '\t') >> area.x >> area.y >> area.width >> area.height >> trim.x >> trim.y >> size.x >>
        size.y >> pivot.x >> pivot.y >> density >> border.x >> border.y >> border.z >> border.w;

    const std::shared_ptr<Texture> texture = index.Page(line.folder / page);
    // Turns y over to count from the opposite edge: on a page 256 high, y = 10 with a height of 20
    // becomes 226.
    area.y = texture->Height() - area.y - area.height;
    const std::shared_ptr<Sprite> sprite = Make(texture, area);
    sprite->name = name;
    // This needs the size that `Make` gave the sprite, so it comes before the size from the line
    // replaces it.
    sprite->trimmed = {trim, trim + sprite->size / density};
    sprite->size = size;
    sprite->pivot = pivot;
    sprite->border = border;
    return sprite;
}

std::shared_ptr<Texture> Texture::Load(const std::string& name) {
    const std::shared_ptr<Sprite> sprite = Sprite::Load(name);
    // Only the texture is handed on and the uv is lost, so the picture has to fill its whole page.
    if (sprite->uv != Rect{{0, 0}, {1, 1}}) throw std::runtime_error("'" + name + "' is not baked as a texture");
    return sprite->texture;
}

std::string ReadShaderFile(const std::string& name) {
    return ReadFile(Content::Require("shaders/" + name)).value_or("");
}

std::shared_ptr<Shader> Shader::Load(const std::string& name) {
    return std::make_shared<Shader>(Parse("shaders/" + name + ".frag", ReadShaderFile(name + ".frag")));
}

std::shared_ptr<Material> Material::Load(const std::string& name) {
    const std::string file = "materials/" + name + ".yaml";
    if (!Content::Find(file)) return std::make_shared<Material>(LoadAsset<Shader>(name));
    const Node node = Content::Yaml(file);
    auto material = std::make_shared<Material>(ReadAs<Asset<Shader>>(node.Required("shader")));
    // The order of the tests matters: `Has` is true for slots too, so slots are taken first and
    // only uniforms reach `SetColor`. 'shader' was read above and raises no error here.
    for (const auto& [key, value] : node.Entries()) {
        if (key == "blend") {
            material->blend = ReadAs<Blend>(value);
        } else if (material->GetShader().HasSlot(key)) {
            material->SetTexture(key, ReadAs<Asset<Sprite>>(value));
        } else if (material->Has(key)) {
            material->SetColor(key, ReadAs<Vec4>(value));
        } else if (key != "shader") {
            value.Fail("the shader has no '" + key + "'");
        }
    }
    return material;
}

}  // namespace nuvi
