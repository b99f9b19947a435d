// The one source of each precompiled-header library: the header is what it builds.
