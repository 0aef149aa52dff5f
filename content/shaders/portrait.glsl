// A pilot's picture, graded to suit the theme. The tint's alpha says how far it takes over.
uniform sampler2D _MainTex;
uniform vec4 _Color;        // = 1 1 1 1
uniform vec4 _Tint;         // = 1 1 1 0
uniform float _Brightness;  // = 1
uniform float _Contrast;    // = 1
uniform float _Saturation;  // = 1

void main() {
    vec4 texel = texture(_MainTex, vUv, -0.4);
    vec3 color = texel.rgb / max(texel.a, 0.001);
    color = mix(vec3(Luma(color)), color, _Saturation);
    color = ((color - 0.5) * _Contrast + 0.5) * _Brightness;
    color *= mix(vec3(1.0), _Tint.rgb, _Tint.a);
    fragColor = Premultiplied(vec4(clamp(color, 0.0, 1.0), texel.a) * _Color * vColor);
}
