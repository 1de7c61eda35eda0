#pragma once
// The C library reads the local time zone from /etc/localtime. With TZ unset
// it looks at that file again (a stat) at every conversion of a local time,
// and a year's export converts a million dates; TZ naming the same file
// (":/etc/localtime", which Qt reads as the system's zone) is looked at once.
namespace kf {

// Names the system's zone file in TZ where TZ is unset; called before the
// first local time is converted.
void readLocalZoneOnce();

} // namespace kf
