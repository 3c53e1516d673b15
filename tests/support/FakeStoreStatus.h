// A file layer's last-error report that a test sets by hand.
#pragma once

#include "messages/StandardWarning.h"
#include "store/StoreStatus.h"

namespace tfx {

struct FakeStoreStatus : StoreStatus
{
    StoreCode code = NoError;
    QString text;
    QString detailText; // code 90 only
    QString detailCode;

    // The standard text of `c`, as the store reports it.
    void fail(StoreCode c)
    {
        code = c;
        text = standardErrorText(c);
    }
    void succeed() { fail(NoError); }

    StoreCode errorCode() const override { return code; }
    QString errorText() const override { return text; }
    QString fileErrorText() const override { return detailText; }
    QString fileErrorCode() const override { return detailCode; }
};

} // namespace tfx
