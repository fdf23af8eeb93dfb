#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/save/SaveCodec.h"
#include "game/save/SaveStore.h"

// Loading and saving one record file with the protocol every save file
// shares; `what` names the record in the debug log ("system save data").
class SaveRecordFile {
public:
    // False when the file is missing (silently) or is not a good record (logged).
    // `read`, when given, gets the file's bytes.
    template <class Record>
    static bool Load(const SaveStore& store, const SaveCodec<Record>& codec,
                     const std::string& path, Record& out, std::vector<uint8_t>* read = nullptr) {
        std::string error;
        const auto bytes = store.Read(path, error);
        if (!bytes) {
            if (!error.empty()) {
                store.Log("ketl load failure : " + error);
            }
            return false;
        }
        if (!codec.Decode(*bytes, out, error)) {
            store.Log("ketl load failure : " + path + " : " + error);
            return false;
        }
        if (read != nullptr) {
            *read = std::move(*bytes);
        }
        return true;
    }

    // Main file, then backup; logs which one served or that neither did.
    // `mainRead` gets the main file's bytes when the main file served.
    template <class Record>
    static bool LoadWithBackup(const SaveStore& store, const SaveCodec<Record>& codec,
                               const std::string& mainPath, const std::string& backupPath,
                               const char* what, Record& out,
                               std::vector<uint8_t>* mainRead = nullptr) {
        if (Load(store, codec, mainPath, out, mainRead)) {
            store.Log(std::string("ketl load success : ") + what);
            return true;
        }
        if (Load(store, codec, backupPath, out)) {
            store.Log(std::string("ketl load success : ") + what + "(bk)");
            return true;
        }
        store.Log(std::string("ketl load error : init ") + what);
        return false;
    }

    template <class Record>
    static bool Save(const SaveStore& store, const SaveCodec<Record>& codec,
                     const std::string& path, const Record& record) {
        std::string error;
        if (!store.Write(path, codec.Encode(record), error)) {
            store.Log("ketl save error : " + error);
            return false;
        }
        return true;
    }

    // Through the running engine's files; false without an engine.
    template <class Record>
    static bool LoadFromEngine(const SaveCodec<Record>& codec, const std::string& path,
                               Record& out) {
        const std::optional<SaveStore> store = SaveStore::FromEngine();
        return store && Load(*store, codec, path, out);
    }

    template <class Record>
    static bool SaveFromEngine(const SaveCodec<Record>& codec, const std::string& path,
                               const Record& record) {
        const std::optional<SaveStore> store = SaveStore::FromEngine();
        return store && Save(*store, codec, path, record);
    }

    // A main and a backup file named inside the running engine's data folder;
    // false without an engine.
    template <class Record>
    static bool LoadFromDataFolder(const SaveCodec<Record>& codec, const char* mainName,
                                   const char* backupName, const char* what, Record& out,
                                   std::vector<uint8_t>* mainRead = nullptr) {
        const std::optional<SaveStore> store = SaveStore::FromEngine();
        if (!store) {
            return false;
        }
        const std::string folder = store->GetDataPath();
        return LoadWithBackup(*store, codec, folder + mainName, folder + backupName, what, out,
                              mainRead);
    }
};
