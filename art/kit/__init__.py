"""What every art generator draws with: the palette, SVG shapes and the clip builder."""
