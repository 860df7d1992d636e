"""Things to put in an icon or on a poster. Each is a function that draws about 56 across, centred on the origin."""
