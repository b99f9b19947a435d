#include "PanelQuirks.h"

namespace {
bool HoldsAny(const QString &text, const std::vector<std::string_view> &tokens)
{
    for (std::string_view token : tokens)
        if (text.contains(QLatin1String(token.data(), qsizetype(token.size()))))
            return true;
    return false;
}
} // namespace

TerminationChange TerminationChangeFor(const TerminationRule &rule, const QString &modelName)
{
    if (HoldsAny(modelName, rule.keep))
        return TerminationChange::None;
    if (HoldsAny(modelName, rule.hide))
        return TerminationChange::Hide;
    if (HoldsAny(modelName, rule.show))
        return TerminationChange::Show;
    return TerminationChange::None;
}

TerminationRule SpdtTerminationRule()
{
    return TerminationRule{{"SPDT-A26"}, {"SPDT-50", "SPDT-40"}, {}};
}
