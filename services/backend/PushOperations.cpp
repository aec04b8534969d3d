/*
 * Registers a player's Android device token with the configured push registry and, on request,
 * sends a confirmation message to it. The request is read in full first, so a malformed one is
 * refused as such even where no push service is set up.
 */
#include "services/backend/PushOperations.h"

#include <nlohmann/json.hpp>

#include "services/backend/BackendError.h"
#include "services/backend/BackendServiceOptions.h"
#include "services/backend/RequestFields.h"

namespace Orvik::Services::Backend {
namespace {

using nlohmann::json;

constexpr std::size_t kMaxDeviceTokenLength = 128;
constexpr std::size_t kMaxConfirmationLength = 1024;

json RegisterAndroidDevice(OperationContext& ctx) {
    auto token = RequestFields::ByteText(ctx.body, "DeviceToken", kMaxDeviceTokenLength);
    bool confirm = RequestFields::Bool(ctx.body, "SendPushNotificationConfirmation", false);
    // The message may be left out, which gives an empty text, but one sent as an empty string is
    // refused, since the byte forms take at least 1 byte.
    auto message = RequestFields::OptionalByteText(ctx.body, "ConfirmationMessage", kMaxConfirmationLength).value_or("");
    auto& registry = ctx.options.pushRegistry;
    if (!registry) throw BackendError(BackendErrorCode::PushNotificationsUnavailable, "No push service is set up here");
    if (!registry->Register(ctx.playerId, token)) {
        throw BackendError(BackendErrorCode::InvalidPushNotificationToken, "The push service issued no such device token",
                           {{"DeviceToken", {"not a live token of the push service"}}});
    }
    // Comes after Register, so a token the registry refused gets no message.
    if (confirm) {
        Push::PushMessage confirmation;
        confirmation.Notification = Push::PushNotificationContent{"", message};
        registry->Send(token, confirmation);
    }
    return json::object();
}

}  // namespace

void PushOperations::Register(BackendOperationTable& table) {
    table["AndroidDevicePushNotificationRegistration"] = {OperationAuth::SessionTicket, RegisterAndroidDevice};
}

}  // namespace Orvik::Services::Backend
