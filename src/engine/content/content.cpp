/*
 * Reads YAML files from the content folder, or texts given in their place, and makes the world's
 * assets and templates from them. Document parses a file once and keeps the tree; assets are
 * filled from those trees and templates point into them, so a tree must stay where it is as long
 * as the content lives. LoadAssets creates the named assets first, then reads, checks and finally
 * starts them. Errors do not stop the work but gather in `mistakes`, and LoadAssets and Loaded
 * both hold OnLoad back while it has entries.
 */
#include "engine/content/content.h"

#include <algorithm>
#include <set>

#include "engine/content/object_builder.h"
#include "engine/content/type.h"
#include "engine/scene/world.h"
#include "engine/storage/files.h"

namespace Tarnwick {
namespace {

constexpr std::string_view kYaml = ".yaml";

/// Far above the largest file of the game's, a piece of music of a few megabytes.
constexpr std::size_t kLargestFile = std::size_t{64} << 20;

/// "templates/ui/button.yaml" gives "ui/button".
std::string_view NameOf(std::string_view path) {
    // Without a slash, npos + 1 wraps to 0 and nothing is cut. The ending is cut without a look,
    // so the path must end in it, as those from List(..., kYaml) do.
    path.remove_prefix(path.find('/') + 1);
    path.remove_suffix(kYaml.size());
    return path;
}

}  // namespace

std::string FileAsset::ReadFile() const {
    // A file that is missing and one that is empty look the same to the caller. Nothing is kept,
    // so each call reads anew.
    return TheWorld().GetContent().ReadFile(name).value_or("");
}

// The registry is held by reference and must outlive the content.
Content::Content(const TypeRegistry& registry, ContentSource contentSource)
    : types(registry), source(std::move(contentSource)) {}

bool Content::Exists(std::string_view path) const {
    // Anything but a folder: what is not a file fit to read is a mistake once it is read.
    std::error_code ignored;
    // With no folder set, the path would be looked up in the working directory, so the disk is
    // left out. The overload with an error code gives file_type::none on failure instead of
    // throwing.
    const auto type = source.folder.empty() ? std::filesystem::file_type::not_found
                                            : std::filesystem::status(source.folder / path, ignored).type();
    return source.files.contains(path) ||
           (type != std::filesystem::file_type::not_found && type != std::filesystem::file_type::none &&
            type != std::filesystem::file_type::directory);
}

std::optional<std::string> Content::ReadFile(std::string_view path) {
    // A given text wins over a file on disk with the same path.
    if (const auto given = source.files.find(path); given != source.files.end()) return given->second;
    if (!Exists(path)) return std::nullopt;
    try {
        return ReadWholeFile(source.folder / path, kLargestFile);
    } catch (const std::exception& failure) {
        const std::string shownName = "content/" + std::string(path);
        ReportMistake({.file = &shownName}, fmt::format("the file cannot be read: {}", failure.what()));
        return std::nullopt;
    }
}

std::vector<std::string> Content::List(std::string_view folder, std::string_view ending) const {
    // The set sorts the paths and lists one only once if it is both given as text and on disk.
    std::set<std::string> paths;
    for (const auto& [path, text] : source.files) {
        // The added slash keeps a search of "assets" from matching "assets2/a.yaml".
        if (path.starts_with(std::string(folder) + '/')) paths.insert(path);
    }
    if (std::error_code ignored; !source.folder.empty()) {
        for (const auto& entry :
             std::filesystem::recursive_directory_iterator(source.folder / folder, ignored)) {
            // Forward slashes on every platform, so that these paths compare equal to the keys of
            // the given texts.
            paths.insert(entry.path().lexically_relative(source.folder).generic_string());
        }
    }
    std::erase_if(paths, [&](const std::string& path) { return !path.ends_with(ending); });
    return {paths.begin(), paths.end()};
}

const Node* Content::Document(const std::string& path) {
    const std::string shownName = "content/" + path;
    if (const auto known = documents.find(shownName); known != documents.end()) return &known->second;

    const std::optional<std::string> text = ReadFile(path);
    if (!text) return nullptr;
    // The entry comes before the parsing because every node points at its file name, which must be
    // the lasting key of the map and not the local `shownName`. A std::map never moves its
    // entries, so these pointers and the one returned stay valid.
    auto& [file, document] = *documents.try_emplace(shownName).first;
    std::vector<ParseError> repeats;
    try {
        document = ParseYaml(*text, file, &repeats);
        // Else all that it should hold would be reported missing, and it not at all.
        if (document.IsNull()) ReportMistake(document, "the file is empty");
    } catch (const ParseError& error) {
        // Drops the half-built tree but keeps a place to report. As the entry stays in
        // `documents`, later calls do not parse the broken file again.
        document = {.file = &file, .line = error.line};
        ReportMistake(document, error.message);
    }
    for (const ParseError& repeat : repeats)
        ReportMistake({.file = &file, .line = repeat.line}, repeat.message);
    return &document;
}

const Node* Content::FindScene(std::string_view name) {
    return Document(fmt::format("scenes/{}{}", name, kYaml));
}

Template* Content::FindTemplate(std::string_view name) {
    if (const auto known = templates.find(name); known != templates.end()) return known->second;

    const Node* description = Document(fmt::format("templates/{}{}", name, kYaml));
    if (!description) return nullptr;
    auto& made = static_cast<Template&>(MakeAsset(types.Get(TypeName<Template>()), std::string(name)));
    const Node* objectName = description->Find("name");
    // "ui/button" gives "button"; a name without a slash is taken whole, since npos + 1 is 0.
    made.objectName = objectName ? objectName->text : name.substr(name.rfind('/') + 1);
    made.description = description;
    // Templates have a map of their own, so FindAsset does not find them by this step.
    return templates[made.name] = &made;
}

Asset& Content::MakeAsset(const TypeInfo& type, std::string name) {
    // The assets are owned through pointers, so references to them survive the growth of the
    // vector. The cast is unchecked: `type` must make an Asset.
    Asset& asset = *assets.emplace_back(static_cast<Asset*>(type.Make()));
    asset.name = std::move(name);
    return asset;
}

void Content::LoadAssets() {
    // All assets exist before any is read, so that they can refer to each other in any order.
    isLoadingAssets = true;
    wiring.recording = true;
    std::vector<Declaration> declarations = DeclareAssets();
    // The first project in file order counts; without one, the default project stays.
    if (const auto projects = FindAll<Project>(); !projects.empty()) project = projects.front();
    // The project is read before all other assets, which keep their order.
    std::ranges::stable_partition(declarations,
                                  [&](const Declaration& each) { return each.asset == project; });
    for (const auto& [asset, node] : declarations) ReadAsset(*asset, *node, declarations);
    for (const auto& [asset, node] : declarations) {
        if (!mistakes.empty()) break;  // A check may follow references that are missing.
        Reader(*this).CheckValues(*asset, *node);
    }
    isLoadingAssets = false;
    wiring.recording = false;

    if (!mistakes.empty()) return;
    // An OnLoad may open files and so add assets. Those are started by Loaded, now that the flag
    // is off, so the count is taken beforehand: with 10 assets, an 11th made on the way is not
    // started twice. The index stays good when the vector reallocates.
    for (std::size_t i = 0, count = assets.size(); i < count; ++i) assets[i]->OnLoad();
}

std::vector<Content::Declaration> Content::DeclareAssets() {
    std::vector<Declaration> declarations;
    Reader reader(*this);
    for (const std::string& path : List("assets", kYaml)) {
        const Node* document = Document(path);
        if (!document || !reader.ExpectMap(*document)) continue;
        // The levels of a file are the asset type, then the asset's name, then its fields.
        for (const Node& group : document->items) {
            const TypeInfo* type = types.Find(group.key);
            if (!type || type->kind != TypeInfo::Kind::Asset || !type->construct) {
                reader.Mistake(group, "there is no asset type '{}'", group.key);
                continue;
            }
            if (!reader.ExpectMap(group)) continue;
            for (const Node& node : group.items) {
                // Names are shared by all types and files; the first one declared keeps the name.
                if (FindAsset(node.key)) {
                    reader.Mistake(node, "there is already an asset '{}'", node.key);
                    continue;
                }
                Asset* asset = assetsByName[node.key] = &MakeAsset(*type, node.key);
                declared.push_back(asset);
                declarations.push_back({asset, &node});
            }
        }
    }
    return declarations;
}

void Content::ReadAsset(Asset& asset, const Node& node, const std::vector<Declaration>& declarations) {
    Reader reader(*this);
    std::vector<const Node*> layers{&node};
    while (const Node* like = layers.front()->Find("like")) {
        // Only assets declared in the assets folder can be models. An unknown name gives null,
        // which matches no declaration.
        const auto model = std::ranges::find(declarations, FindAsset(like->text), &Declaration::asset);
        if (model == declarations.end()) {
            return reader.Mistake(*like, "there is no asset '{}'", like->text);
        }
        if (std::ranges::count(layers, model->node))
            return reader.Mistake(*like, "'like' goes round in a circle");
        // The model goes in front, and the loop then looks for its own 'like'. If a is like b and
        // b is like c, the layers end up as c, b, a, so that a's own fields are read last and win.
        layers.insert(layers.begin(), model->node);
    }
    for (const Node* layer : layers) reader.ReadFields(*layer, asset, "like");
    reader.CheckRequired(asset.GetType(), layers);
}

void Content::Loaded(Asset& asset) {
    if (!isLoadingAssets && mistakes.empty()) asset.OnLoad();
}

void Content::Unload() {
    // The size is looked up each time, so an asset that an OnUnload adds is unloaded too.
    for (std::size_t i = 0; i < assets.size(); ++i) assets[i]->OnUnload();
}

Asset* Content::FindAsset(std::string_view name) const {
    const auto found = assetsByName.find(name);
    return found == assetsByName.end() ? nullptr : found->second;
}

Asset* Content::OpenFile(std::string_view path, std::string_view typeName) {
    // A known asset is returned whatever its type; the template overload turns one of the wrong
    // type into null.
    if (Asset* known = FindAsset(path)) return known;
    if (!Exists(path)) return nullptr;
    Asset& asset = MakeAsset(types.Get(typeName), std::string(path));
    // Registered before it is started, so that opening the same path from its OnLoad finds this
    // asset and does not make a second.
    assetsByName[asset.name] = &asset;
    Loaded(asset);
    return &asset;
}

Asset& Content::InlineAsset(const Node& node, const TypeInfo& type) {
    if (const auto known = inlineAssets.find(&node); known != inlineAssets.end()) return *known->second;

    Asset& asset = MakeAsset(type, node.key);
    // The node's address is the key, which works because parsed trees are not moved. It is entered
    // before the fields are read, so a lookup meanwhile gets the same asset.
    inlineAssets[&node] = &asset;
    Reader reader(*this);
    reader.ReadFields(node, asset);
    reader.CheckRequired(type, std::array{&node});
    // During LoadAssets the fields may refer to assets that have not been read yet, so the values
    // are not checked here.
    if (!isLoadingAssets && mistakes.empty()) reader.CheckValues(asset, node);
    Loaded(asset);
    return asset;
}

void Content::ReportMistake(const Node& where, std::string_view message) {
    // `where.file` must not be null.
    ReportMistake(fmt::format("{}:{}: {}", *where.file, where.line, message));
}

void Content::ReportMistake(std::string_view message) {
    std::string line(message);
    // CheckEverything goes through the templates twice, which would otherwise report their
    // mistakes twice.
    if (std::ranges::count(mistakes, line)) return;
    Log::Error("{}", line);
    mistakes.push_back(std::move(line));
}

void Content::CheckEverything() {
    for (const std::string& path : List("scenes", kYaml)) {
        if (const Node* scene = Document(path)) ObjectBuilder(*this).CheckScene(*scene);
    }
    // Twice, because only the first round shows which templates other templates refer to.
    for (int round = 0; round < 2; ++round) {
        for (const std::string& path : List("templates", kYaml)) {
            if (const Template* found = FindTemplate(NameOf(path)))
                ObjectBuilder(*this).CheckTemplate(*found);
        }
    }
    // Wiring is judged only when everything before it was read without a mistake; the registry's
    // checks run either way.
    if (mistakes.empty()) CheckWiring(*this);
    for (const auto check : types.Checks()) check(*this);
}

}  // namespace Tarnwick
