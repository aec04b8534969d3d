#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Platform::Analytics {

// One event of the attribution service: its token, the callback parameters handed back to the
// title's own servers, and for a purchase the revenue and the store's transaction id.
class AttributionEvent {
public:
    struct Revenue {
        double Amount = 0;
        std::string Currency;
    };

    explicit AttributionEvent(std::string eventToken) : token_(std::move(eventToken)) {}

    // A key given twice keeps the later value, in the place of the first.
    void AddCallbackParameter(const std::string& key, const std::string& value);
    void SetRevenue(double amount, std::string currency) { revenue_ = Revenue{amount, std::move(currency)}; }
    void SetTransactionId(std::string transactionId) { transactionId_ = std::move(transactionId); }

    const std::string& EventToken() const { return token_; }
    const std::vector<std::pair<std::string, std::string>>& CallbackParameters() const { return parameters_; }
    const std::optional<Revenue>& RevenueValue() const { return revenue_; }
    const std::string& TransactionId() const { return transactionId_; }

private:
    std::string token_;
    std::vector<std::pair<std::string, std::string>> parameters_;
    std::optional<Revenue> revenue_;
    std::string transactionId_;
};

}  // namespace Platform::Analytics
