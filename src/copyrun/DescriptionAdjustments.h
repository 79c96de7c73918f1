// The description's clean-up and the removal of tags that carry a given text.
#pragma once

#include "app/RunOptions.h"

#include <QString>
#include <QStringList>

namespace copyrun {

/// text without every HTML tag that contains key: each occurrence removes from the last "<" before
/// it to the first ">" after it (a key in an "item.htm" link also drops one "</a>", so the link's
/// text stays). A key with no ">" after it drops the rest of the text. A tag that holds kept (the
/// start of a reference to a file the run stored) stays whatever else it holds. A blank text
/// gives "", an empty key the text unchanged.
QString StripTagsWith(const QString& text, const QString& key, const QString& kept = {});

/// description with commas made full-width, line breaks, tabs and double blanks removed, "%21"
/// decoded to "!", and empty alt="" and title="" attributes removed, in that order.
QString CleanDescription(const QString& description);

/// description without the tags that carry the JD link marker (its parameter slot) when the option
/// removeJdLinks is on, keeping the tags that hold kept; unchanged when the option is off or the
/// slot is empty.
QString RemoveJdLinks(const QString& description, const app::RunOptions& options,
                      const QStringList& slots, const QString& kept = {});

} // namespace copyrun
