// SPDX-License-Identifier: GPL-3.0-or-later
// The component model.
#include "vcl/classes.h"

#include <algorithm>

#include "rtl/sysutils.h"

// Keeps the ownership tree consistent from both ends: a component enters its owner's list when
// constructed and leaves it when destroyed, so an owner can delete what remains without meeting a
// dangling pointer.
TComponent::TComponent(TComponent* AOwner) : FOwner(AOwner) {
  if (FOwner != nullptr) FOwner->FComponents.push_back(this);
}

TComponent::~TComponent() {
  DestroyComponents();
  if (FOwner != nullptr) FOwner->Remove(this);
}

TComponent* TComponent::Components(int index) const {
  if (index < 0 || index >= ComponentCount())
    throw Exception("List index out of bounds (" + IntToStr(index) + ")");
  return FComponents[static_cast<std::size_t>(index)];
}

TComponent* TComponent::FindComponent(const std::string& name) const {
  // Compares case-sensitively; among duplicates the earliest added wins.
  auto found = std::find_if(FComponents.begin(), FComponents.end(),
                            [&](const TComponent* c) { return c->Name() == name; });
  return found == FComponents.end() ? nullptr : *found;
}

void TComponent::DestroyComponents() {
  while (!FComponents.empty()) delete FComponents.back();  // each removes itself
}

void TComponent::Remove(TComponent* component) {
  // Only unlinks, never deletes; searching from the front keeps the others in order.
  auto found = std::find(FComponents.begin(), FComponents.end(), component);
  if (found != FComponents.end()) FComponents.erase(found);
}
