/*
 * Builds live objects and templates, attaches components, keeps the cached active state and copies
 * whole hierarchies. A live object is registered with the engine, while a template stays out of it
 * and is owned by the returned pointer or by its template root. Activation and newly attached
 * behaviours go to the engine at once, or wait in its queue while a creation batch is open.
 * Instantiate joins these paths: inside a batch it rebuilds the source through Create and
 * CopyComponentFrom, records each original with its copy in a map, then has the copied components
 * remap their references.
 */
#include "platform/core/GameObject.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"

namespace Platform::Core {

namespace {
// Children of templates are owned by their template root.
struct TemplateChildren {
    std::vector<std::shared_ptr<GameObject>> owned;
};
}  // namespace

GameObject* GameObject::Create(std::string name, Transform* parent) {
    GameObject* parentObject = parent ? parent->gameObject() : nullptr;
    if (parentObject && parentObject->IsBeingDestroyed()) parentObject->ThrowBeingDestroyed("Create under it");
    // Under a template the child becomes a template too and needs no engine. CreateTemplate's
    // pointer is its sole owner, so the topmost ancestor must store it before the raw pointer is
    // returned.
    if (parentObject && parentObject->isTemplate_) {
        auto child = CreateTemplate(std::move(name));
        GameObject* raw = child.get();
        GameObject* root = parentObject;
        while (root->transform_->parent()) root = root->transform_->parent()->gameObject();
        root->templateChildren_.push_back(std::move(child));
        raw->transform_->SetParent(parent, false);
        return raw;
    }
    Engine& engine = Engine::Require();
    std::shared_ptr<GameObject> go(new GameObject());
    go->name_ = std::move(name);
    // The transform goes in first, while registered_ is still false, so AttachComponent makes no
    // engine calls. It therefore sits at index 0 of components_, which CopyHierarchy relies on.
    go->transform_ = static_cast<Transform*>(go->AttachComponent(std::make_shared<Transform>(), [](const Component& c) {
        return std::make_shared<Transform>(static_cast<const Transform&>(c));
    }));
    go->scene_ = parentObject ? parentObject->scene_ : engine.ActiveScene();
    GameObject* raw = go.get();
    engine.Register(std::move(go));
    if (parent) raw->transform_->SetParent(parent, false);
    if (engine.InCreationBatch()) engine.QueueAwake(raw);
    return raw;
}

// Leaves scene_ null and registered_ false, so SetActive and AttachComponent only update the
// object's own data.
std::shared_ptr<GameObject> GameObject::CreateTemplate(std::string name) {
    std::shared_ptr<GameObject> go(new GameObject());
    go->name_ = std::move(name);
    go->isTemplate_ = true;
    go->transform_ = static_cast<Transform*>(go->AttachComponent(std::make_shared<Transform>(), [](const Component& c) {
        return std::make_shared<Transform>(static_cast<const Transform&>(c));
    }));
    return go;
}

GameObject::~GameObject() {
    // Template hierarchies are torn down with their root; live ones by the engine.
    for (auto& c : components_) {
        // Components are shared, so one held elsewhere can outlive the object; it then finds null
        // instead of a dangling pointer.
        c->gameObject_ = nullptr;
        c->transform_ = nullptr;
    }
}

void GameObject::RefreshActiveInHierarchy() {
    Transform* p = transform_ ? transform_->parent() : nullptr;
    GameObject* parentObject = p ? p->gameObject() : nullptr;
    bool now = activeSelf_ && (!parentObject || parentObject->activeInHierarchy_);
    // A child's state depends only on its own flag and its parent's cached state, so an unchanged
    // value here leaves the whole subtree valid and ends the walk.
    if (now == activeInHierarchy_) return;
    // Stored before the recursion because the children read it.
    activeInHierarchy_ = now;
    for (Transform* child : transform_->Children())
        if (child->gameObject()) child->gameObject()->RefreshActiveInHierarchy();
}

void GameObject::ThrowBeingDestroyed(const char* what) const {
    throw std::logic_error(std::string(what) + ": '" + name_ + "' is being destroyed");
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    bool was = activeInHierarchy_;
    activeSelf_ = value;
    RefreshActiveInHierarchy();
    bool now = activeInHierarchy_;
    // Callbacks follow the hierarchy state, not the object's own flag: switching on a child of an
    // inactive parent sets activeSelf_, but was and now are both false and the engine is not
    // called.
    if (isTemplate_ || !registered_ || destroyed_ || was == now) return;
    auto* engine = Engine::Current();
    if (!engine) return;
    // Deactivation applies at once; an activation inside a creation batch waits for its end.
    if (!now)
        engine->Deactivate(this);
    else if (engine->InCreationBatch())
        engine->QueueAwake(this);
    else
        engine->Activate(this);
}

Component* GameObject::AttachComponent(std::shared_ptr<Component> component, Cloner cloner) {
    if (IsBeingDestroyed()) ThrowBeingDestroyed("AddComponent");
    Component* raw = component.get();
    raw->gameObject_ = this;
    // The first component is the object's transform itself.
    raw->transform_ = transform_ ? transform_ : dynamic_cast<Transform*>(raw);
    if (raw->name_.empty()) raw->name_ = name_;
    components_.push_back(std::move(component));
    // Pushed even when empty, so that one index finds a component and its cloner in both lists.
    cloners_.push_back(std::move(cloner));
    if (!isTemplate_ && registered_ && raw->IsBehaviour()) {
        auto* engine = Engine::Current();
        auto* behaviour = static_cast<Behaviour*>(raw);
        // On an inactive object outside a batch the behaviour is only registered; Awake and
        // OnEnable wait until the object becomes active in the hierarchy.
        engine->RegisterBehaviour(behaviour);
        if (engine->InCreationBatch())
            engine->QueueAwake(this);
        else if (activeInHierarchy())
            engine->ActivateBehaviour(behaviour);
    }
    return raw;
}

GameObject* GameObject::Find(const std::string& name) {
    auto* engine = Engine::Current();
    if (!engine) return nullptr;
    // The list is in creation order, so among active objects of the same name the oldest is
    // returned.
    for (auto* go : engine->AllGameObjects())
        if (go->name_ == name && go->activeInHierarchy()) return go;
    return nullptr;
}

namespace {

// Objects and components in the hierarchy under `go`, itself included.
size_t CountHierarchy(const GameObject* go) {
    // The transform is among the components, so an object with two added ones counts 1 + 3 = 4,
    // matching its entries in the clone map. Destroyed components count too, which makes the total
    // an upper bound.
    size_t count = 1 + go->components().size();
    Transform* t = go->transform();
    for (int i = 0; i < t->childCount(); ++i) count += CountHierarchy(t->GetChild(i)->gameObject());
    return count;
}

GameObject* CopyHierarchy(const GameObject* src, Transform* parent, CloneMap& map, std::vector<Component*>& created,
                          bool isRoot) {
    GameObject* copy = GameObject::Create(isRoot ? src->name() + "(Clone)" : src->name(), parent);
    map.Add(src, copy);
    copy->SetTag(src->tag());
    copy->SetLayer(src->layer());
    copy->SetActive(src->activeSelf());
    Transform* st = src->transform();
    Transform* ct = copy->transform();
    ct->SetLocalPosition(st->localPosition());
    ct->SetLocalRotation(st->localRotation());
    ct->SetLocalScale(st->localScale());
    map.Add(st, ct);
    const auto& comps = src->components();
    // Starts at 1 because Create has already made the transform, whose values are copied above.
    for (size_t i = 1; i < comps.size(); ++i) {
        if (comps[i]->IsDestroyed()) continue;
        Component* made = copy->CopyComponentFrom(*src, i);
        map.Add(comps[i].get(), made);
        created.push_back(made);
    }
    for (int i = 0; i < st->childCount(); ++i)
        CopyHierarchy(st->GetChild(i)->gameObject(), ct, map, created, false);
    return copy;
}

}  // namespace

Component* GameObject::CopyComponentFrom(const GameObject& src, size_t index) {
    const auto& cloner = src.cloners_.at(index);
    const Component& original = *src.components_.at(index);
    if (!cloner)
        throw std::logic_error("Instantiate: component " + original.GetTypeName() + " of " + src.name() +
                               " cannot be copied");
    // The cloner is passed on so that the copy can itself be instantiated.
    return AttachComponent(cloner(original), cloner);
}

GameObject* Instantiate(const GameObject* original, Transform* parent, bool worldPositionStays) {
    if (!original) throw std::invalid_argument("Instantiate: the original is null");
    Engine& engine = Engine::Require();
    // Ends on return, after the references are remapped, so no Awake sees a copy that still points
    // into the original.
    CreationBatch batch;
    GameObject* copy = nullptr;
    try {
        CloneMap map;
        map.Reserve(CountHierarchy(original));
        std::vector<Component*> created;
        // Copied without a parent and attached afterwards: if the copy were placed under the
        // original at once, the walk over the original's children would reach the copy and never
        // finish.
        copy = CopyHierarchy(original, nullptr, map, created, true);
        if (parent) copy->transform()->SetParent(parent, worldPositionStays);
        // Waits until the whole hierarchy exists, since a component may refer to an object copied
        // after it.
        for (auto* c : created) c->RemapReferences(map);
    } catch (...) {
        // A half-made copy must not wake up when the batch ends.
        if (copy) engine.DestroyNow(copy);
        throw;
    }
    return copy;
}

}  // namespace Platform::Core
