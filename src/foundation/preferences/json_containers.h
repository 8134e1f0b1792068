#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/storage/preferences.h"
#include "foundation/logging/editor_debug.h"
#include "foundation/logging/type_names.h"
#include "foundation/preferences/event_list.h"
#include "foundation/preferences/typed_values.h"
#include "foundation/records/record_json.h"

// Records and lists kept as JSON text under one preference key. Values are shared objects, and are compared by
// identity. A Clean container loads when it is first read, a Dirty one when it is made.
namespace tandril::BVUtils::BVPlayerPrefs {
namespace detail {

/// Null when the key holds no value, and also, with a warning, when it holds something else than a Stored.
template <typename Stored, typename Named>
std::shared_ptr<Stored> Load(const std::string& key) {
    try {
        const std::string json = Preferences::GetString(key);
        if (json.empty()) return nullptr;
        const JsonNode node = JsonNode::Parse(json);
        if (node.Type() == JsonNode::Kind::Null) return nullptr;
        auto value = std::make_shared<Stored>();
        Records::ReadNode(node, *value);
        return value;
    } catch (const std::exception& error) {
        EditorDebug::LogWarning("SetUpPref:\"{0}\" of type {1} caught exception:\n{2}: {3}", key,
                                FullTypeName(typeid(Named)), FullTypeName(typeid(error)), error.what());
        return nullptr;
    }
}

template <typename Stored>
void Save(const std::string& key, const std::shared_ptr<Stored>& value) {
    Preferences::SetString(key, value ? Records::ToJson(*value) : "null");
}

}  // namespace detail

template <typename T>
class BVPrefC : public BVPref {
public:
    explicit BVPrefC(std::string key) : BVPref(std::move(key)) { Log::Info("BVPrefC:{}\n", this->key); }

    void SaveData() override {
        Log::Info("BVPrefC SaveData:{}", key);
        detail::Save(key, data);
    }
    virtual std::shared_ptr<T> Value() { return nullptr; }
    /// Giving the object that is already held saves nothing.
    virtual void SetValue(std::shared_ptr<T> /*value*/) {}

    friend bool operator==(BVPrefC& a, BVPrefC& b) { return a.Value() == b.Value(); }

protected:
    void Load() {
        if (auto stored = detail::Load<T, T>(key)) data = std::move(stored);
    }
    void Replace(std::shared_ptr<T> value) {
        if (value == data) return;
        data = std::move(value);
        SaveData();
    }

    std::shared_ptr<T> data;
};

template <typename T>
class BVPrefCClean : public BVPrefC<T> {
public:
    BVPrefCClean(std::string key, std::shared_ptr<T> defaultValue) : BVPrefC<T>(std::move(key)) {
        this->data = std::move(defaultValue);
    }

    std::shared_ptr<T> SetUpPref() {
        firstGet = false;
        this->Load();
        return this->data;
    }
    std::shared_ptr<T> Value() override { return firstGet ? SetUpPref() : this->data; }
    void SetValue(std::shared_ptr<T> value) override { this->Replace(std::move(value)); }

private:
    bool firstGet = true;
};

template <typename T>
class BVPrefCDirty : public BVPrefC<T> {
public:
    BVPrefCDirty(std::string key, std::shared_ptr<T> defaultValue) : BVPrefC<T>(std::move(key)) {
        this->data = std::move(defaultValue);
        this->Load();
    }

    std::shared_ptr<T> Value() override { return this->data; }
    void SetValue(std::shared_ptr<T> value) override { this->Replace(std::move(value)); }
};

/// With `autosave`, every change that the list reports is written to the store.
template <typename T>
class BVPrefList : public BVPref, public Tracked {
public:
    using ListPtr = std::shared_ptr<EventList<T>>;

    explicit BVPrefList(std::string key, bool autosave = true) : BVPref(std::move(key)), autosave(autosave) {}

    void AddAutoSave() {
        if (autosave && data) data->OnChangeEvent.Subscribe(this, [this] { SaveData(); });
    }
    /// A list that has not been loaded yet has nothing to save, and must not wipe what is stored.
    void SaveData() override {
        if (data) detail::Save(key, data);
    }
    virtual ListPtr Value() { return nullptr; }
    /// Throws std::invalid_argument for a missing list.
    virtual void SetValue(ListPtr /*value*/) {}

    friend bool operator==(BVPrefList& a, BVPrefList& b) { return a.Value() == b.Value(); }

protected:
    void Load() {
        data = detail::Load<EventList<T>, T>(key);
        if (!data) data = std::make_shared<EventList<T>>();
        AddAutoSave();
    }
    void Replace(ListPtr value) {
        if (!value) throw std::invalid_argument("BVPrefList: the list for \"" + key + "\" is missing");
        if (value == data) return;
        data = std::move(value);
        AddAutoSave();
        SaveData();
    }

    bool autosave;
    ListPtr data;
};

template <typename T>
class BVPrefListClean : public BVPrefList<T> {
public:
    using BVPrefList<T>::BVPrefList;
    using typename BVPrefList<T>::ListPtr;

    ListPtr SetUpPref() {
        this->Load();
        return this->data;
    }
    ListPtr Value() override { return this->data ? this->data : SetUpPref(); }
    void SetValue(ListPtr value) override { this->Replace(std::move(value)); }
};

template <typename T>
class BVPrefListDirty : public BVPrefList<T> {
public:
    using typename BVPrefList<T>::ListPtr;

    explicit BVPrefListDirty(std::string key, bool autosave = true) : BVPrefList<T>(std::move(key), autosave) {
        this->Load();
    }

    ListPtr Value() override { return this->data; }
    void SetValue(ListPtr value) override { this->Replace(std::move(value)); }
};

}  // namespace tandril::BVUtils::BVPlayerPrefs
