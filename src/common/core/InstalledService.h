#pragma once
// A process-wide service that the app installs and tests replace (the dialog service, the
// process starter): the installed one, or `Missing`, which does nothing but say so, while none
// is installed.
#include <utility>

template <typename Service, typename Missing> class InstalledService {
public:
    static Service &get()
    {
        static Missing missing;
        Service *service = slot();
        return service ? *service : missing;
    }

    // Installs `service` (not owned); returns the one installed before, so it can be put back.
    static Service *install(Service *service) { return std::exchange(slot(), service); }

private:
    static Service *&slot()
    {
        static Service *installed = nullptr;
        return installed;
    }
};
