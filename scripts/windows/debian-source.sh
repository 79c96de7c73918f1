# Sourced by the scripts that build libraries for Windows from Debian's own source packages:
# fetch_debian_source WORK PACKAGE... unpacks the source packages of the installed suite into WORK
# through a deb-src entry that exists only meanwhile; it fails when they cannot be fetched.
# Needs apt_get (apt-get as root) from the caller.

fetch_debian_source() {
    local work=$1 sources=/etc/apt/sources.list.d/quillory-deb-src.sources suite status=0
    shift
    suite=$(. /etc/os-release && echo "$VERSION_CODENAME")
    trap '${sudo:-} rm -f /etc/apt/sources.list.d/quillory-deb-src.sources' EXIT
    ${sudo:-} tee "$sources" >/dev/null <<SOURCES
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: $suite
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SOURCES
    mkdir -p "$work"
    apt_get update -qq && (cd "$work" && apt-get source -qq "$@" >/dev/null) || status=$?
    ${sudo:-} rm -f "$sources"
    trap - EXIT
    apt_get update -qq || true
    return "$status"
}
