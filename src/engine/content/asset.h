#pragma once

#include <string>

#include "engine/scene/type_info.h"

namespace Tarnwick {

/// Data that lives outside the scenes for as long as the world does, shared by all who refer to it.
class Asset : public Described {
public:
    std::string name;

    /// After the fields of all assets have been read.
    virtual void OnLoad() {}
    virtual void OnUnload() {}
};

/// An asset that stands for one file, such as a picture or a model. Content refers to it simply by its
/// path below the content folder, which is also its name. It should read the file when first needed.
class FileAsset : public Asset {
public:
    /// The file's bytes; empty if it cannot be read.
    std::string ReadFile() const;
};

/// A file of text, such as a table of values, that code reads by its path.
class TextAsset : public FileAsset {
public:
    std::string Text() const { return ReadFile(); }
};

/// The description of an object, from which the world makes copies. Its name is its path below
/// templates/, without the ending.
class Template : public Asset {
public:
    /// What its copies are called.
    std::string objectName;
    const Node* description = nullptr;

    /// A field names it, so it is copied as it stands. Otherwise it may leave required fields to its users.
    bool isReferredTo = false;
};

}  // namespace Tarnwick
