#pragma once

#include "device/Storage.h"

namespace tirvo {

/// A log-out that the server has not confirmed. Until it has, the server may still take the phone
/// for the member who left, so this is kept beside the device id, where a log-out deletes nothing.
class OwedLogOut
{
public:
    explicit OwedLogOut(Storage& storage) : m_storage(storage) {}

    bool owed() const { return m_storage.modified(File).has_value(); }
    void owe() { m_storage.write(File, "1"); }
    void settle() { m_storage.remove(File); }

private:
    static inline const QString File = "logout-owed";

    Storage& m_storage;
};

} // namespace tirvo
