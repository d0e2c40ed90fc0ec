// SPDX-License-Identifier: GPL-3.0-or-later
// The component model: objects, components with an owner that keeps the
// list of the components it owns and destroys them, and notify events.
#pragma once

#include <functional>
#include <string>
#include <vector>

class TObject {
 public:
  TObject() = default;
  TObject(const TObject&) = delete;
  TObject& operator=(const TObject&) = delete;
  virtual ~TObject() = default;
};

using TNotifyEvent = std::function<void(TObject* Sender)>;

class TComponent : public TObject {
 public:
  explicit TComponent(TComponent* AOwner);
  ~TComponent() override;

  [[nodiscard]] const std::string& Name() const { return FName; }
  void SetName(const std::string& name) { FName = name; }
  [[nodiscard]] TComponent* Owner() const { return FOwner; }

  [[nodiscard]] int ComponentCount() const { return static_cast<int>(FComponents.size()); }
  [[nodiscard]] TComponent* Components(int index) const;
  // The owned component of that name, or nullptr.
  [[nodiscard]] TComponent* FindComponent(const std::string& name) const;

  int Tag = 0;

 protected:
  // Owned components are destroyed newest first; a derived class calls this
  // from its own destructor when they must go before its own resources.
  void DestroyComponents();

 private:
  void Remove(TComponent* component);

  std::string FName;
  TComponent* FOwner;
  std::vector<TComponent*> FComponents;
};
