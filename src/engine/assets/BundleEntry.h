#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/Blob.h"
#include "engine/scene/GameObject.h"

/// The bytes of one entry of a bundle. All of these throw `DataError`.
///
/// A hierarchy is stored as its shape (objects and the classes of their components), then the fields of
/// each component. Objects and components are numbered in that order, and references are those numbers.
namespace Brimo::BundleEntry {

std::string WriteHierarchy(const GameObject& root);
std::string WriteAsset(Asset& asset);

GameObject& ReadHierarchy(std::string_view bytes, Transform* parent);
/// With the file that the bytes are part of, each `Blob` points into that.
std::shared_ptr<Asset> ReadAsset(std::string_view bytes, std::shared_ptr<const MappedFile> file = nullptr);

}  // namespace Brimo::BundleEntry
