#include "services/backend/InventoryStore.h"

#include <limits>
#include <stdexcept>

#include "services/backend/SqliteDatabase.h"

namespace Orvik::Services::Backend {

std::vector<ItemInstanceRecord> InventoryStore::Items(const std::string& playerId) {
    std::vector<ItemInstanceRecord> items;
    auto stmt = db_.Prepare(
        "SELECT instance_id, item_id, item_class, catalog_version, display_name, granted_at, remaining_uses, custom_data,"
        " expires_at FROM item_instances WHERE player_id = ?1 ORDER BY rowid");
    stmt.Bind(1, playerId);
    while (stmt.Step()) {
        items.push_back({stmt.Text(0), stmt.Text(1), stmt.Text(2), stmt.Text(3), stmt.OptionalText(4), stmt.Int(5),
                         stmt.OptionalInt(6), stmt.OptionalText(7), stmt.OptionalInt(8)});
    }
    return items;
}

void InventoryStore::AddItem(const std::string& playerId, const ItemInstanceRecord& item) {
    db_.Prepare(
           "INSERT INTO item_instances (instance_id, player_id, item_id, item_class, catalog_version, display_name,"
           " granted_at, remaining_uses, custom_data, expires_at) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)")
        .BindAll(item.instanceId, playerId, item.itemId, item.itemClass, item.catalogVersion, item.displayName,
                 item.grantedAt, item.remainingUses, item.customData, item.expiresAt)
        .Run();
}

void InventoryStore::SetRemainingUses(const std::string& playerId, const std::string& instanceId, std::int64_t uses) {
    db_.Prepare("UPDATE item_instances SET remaining_uses = ?1 WHERE player_id = ?2 AND instance_id = ?3")
        .BindAll(uses, playerId, instanceId)
        .Run();
}

void InventoryStore::RemoveItem(const std::string& playerId, const std::string& instanceId) {
    db_.Prepare("DELETE FROM item_instances WHERE player_id = ?1 AND instance_id = ?2").BindAll(playerId, instanceId).Run();
}

std::map<std::string, std::int64_t> InventoryStore::Balances(const std::string& playerId) {
    std::map<std::string, std::int64_t> balances;
    auto stmt = db_.Prepare("SELECT code, balance FROM currency_balances WHERE player_id = ?1");
    stmt.Bind(1, playerId);
    while (stmt.Step()) balances[stmt.Text(0)] = stmt.Int(1);
    return balances;
}

std::int64_t InventoryStore::Balance(const std::string& playerId, const std::string& code) {
    auto stmt = db_.Prepare("SELECT balance FROM currency_balances WHERE player_id = ?1 AND code = ?2");
    stmt.BindAll(playerId, code);
    return stmt.Step() ? stmt.Int(0) : 0;
}

void InventoryStore::SetBalance(const std::string& playerId, const std::string& code, std::int64_t balance) {
    if (balance < 0 || balance > std::numeric_limits<std::int32_t>::max()) {
        throw std::logic_error("balance out of range");  // callers check first; the table checks too
    }
    db_.Prepare("INSERT INTO currency_balances (player_id, code, balance) VALUES (?1, ?2, ?3)"
                " ON CONFLICT(player_id, code) DO UPDATE SET balance = excluded.balance")
        .BindAll(playerId, code, balance)
        .Run();
}

}  // namespace Orvik::Services::Backend
