// Repaints a picture by its brightness, from the shadow colour through the middle one to the highlight.
// With a palette of one row a theme, the row of ThemeNumber gives the colours instead, and the picture is
// Image: the interface feeds both in every frame.
uniform sampler2D _MainTex;
uniform sampler2D Image;
uniform sampler2D _Palette;
uniform float ThemeNumber;
uniform float _PaletteRows;  // = 0
uniform vec4 _Shadow;     // = 0 0 0 1
uniform vec4 _Middle;     // = 0.5 0.5 0.5 1
uniform vec4 _Highlight;  // = 1 1 1 1

void main() {
    bool themed = _PaletteRows > 0.0;
    vec4 texel = themed ? texture(Image, vUv, -0.4) : texture(_MainTex, vUv, -0.4);
    float level = 2.0 * Luma(texel.rgb) / max(texel.a, 0.001);
    vec3 color = mix(mix(_Shadow.rgb, _Middle.rgb, min(level, 1.0)), _Highlight.rgb, max(level - 1.0, 0.0));
    if (themed) {
        float row = (clamp(floor(ThemeNumber + 0.5), 0.0, _PaletteRows - 1.0) + 0.5) / _PaletteRows;
        color = textureLod(_Palette, vec2(clamp(level * 0.5, 0.0, 1.0), row), 0.0).rgb;
    }
    fragColor = Premultiplied(vec4(color, texel.a) * vColor);
}
