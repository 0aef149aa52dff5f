#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/content/node.h"
#include "engine/content/project.h"
#include "engine/content/wiring.h"

namespace Tarnwick {

class TypeRegistry;

/// Where content comes from: a folder, and texts by path that add to it or stand in for its files.
struct ContentSource {
    std::filesystem::path folder;
    std::map<std::string, std::string, std::less<>> files;
};

/// A world's content: the files, each parsed once, and the assets made from them. All paths are relative
/// to the content folder.
class Content {
public:
    Content(const TypeRegistry& registry, ContentSource contentSource);

    const TypeRegistry& Types() const { return types; }

    // Files

    const std::filesystem::path& Folder() const { return source.folder; }
    bool Exists(std::string_view path) const;
    /// Nothing if there is no such file. One that cannot be read (of another kind, or far too large) is a
    /// mistake.
    std::optional<std::string> ReadFile(std::string_view path);

    /// The paths of the files with that ending anywhere below a folder, sorted.
    std::vector<std::string> List(std::string_view folder, std::string_view ending) const;

    /// A YAML file, or null if there is none. One that does not parse is a mistake and reads as empty.
    const Node* Document(const std::string& path);

    const Node* FindScene(std::string_view name);
    Template* FindTemplate(std::string_view name);

    // Assets

    /// Reads everything in assets/.
    void LoadAssets();
    void Unload();

    const Project& GetProject() const { return *project; }

    Asset* FindAsset(std::string_view name) const;

    template <class T>
    T* Find(std::string_view name) const {
        return dynamic_cast<T*>(FindAsset(name));
    }

    /// The named assets of a type, in the order of their files.
    template <class T>
    std::vector<T*> FindAll() const {
        std::vector<T*> found;
        for (Asset* asset : declared) {
            if (T* match = dynamic_cast<T*>(asset)) found.push_back(match);
        }
        return found;
    }

    /// The asset that stands for a file, or null if there is no such file.
    template <class T>
    T* OpenFile(std::string_view path) {
        return dynamic_cast<T*>(OpenFile(path, TypeName<T>()));
    }

    Asset* OpenFile(std::string_view path, std::string_view typeName);

    /// The nameless asset whose fields are written out at `node`; the same one each time.
    Asset& InlineAsset(const Node& node, const TypeInfo& type);

    // Mistakes

    /// Logs "file:line: message" as an error, once.
    void ReportMistake(const Node& where, std::string_view message);
    /// The same for a mistake of the content as a whole, such as a connection that no file makes.
    void ReportMistake(std::string_view message);
    const std::vector<std::string>& Mistakes() const { return mistakes; }

    /// Builds every template and scene without running them, checks their wiring, and runs the registry's
    /// own checks.
    void CheckEverything();

    WiringUse wiring;

private:
    struct Declaration {
        Asset* asset;
        const Node* node;
    };

    Asset& MakeAsset(const TypeInfo& type, std::string name);
    std::vector<Declaration> DeclareAssets();
    void ReadAsset(Asset& asset, const Node& node, const std::vector<Declaration>& declarations);
    void Loaded(Asset& asset);

    const TypeRegistry& types;
    ContentSource source;
    std::map<std::string, Node> documents;  ///< By the name that messages show.

    std::vector<std::unique_ptr<Asset>> assets;
    std::vector<Asset*> declared;
    std::map<std::string, Asset*, std::less<>> assetsByName;
    std::map<std::string, Template*, std::less<>> templates;
    std::unordered_map<const Node*, Asset*> inlineAssets;
    Project defaultProject;
    const Project* project = &defaultProject;
    bool isLoadingAssets = false;

    std::vector<std::string> mistakes;
};

}  // namespace Tarnwick
