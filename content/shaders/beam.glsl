// A laser and its warning line. It dims while _FlashValue is above _Frequency, so that it blinks with the
// warning beeps, and ripples run along it faster with _FlashSpeed.
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
uniform vec4 _Color;       // = 1 1 1 1
uniform vec4 _Tiling;      // = 1 1 0 0
uniform float _FlashSpeed;
uniform float _FlashValue;
uniform float _Frequency;  // = 0.5

void main() {
    float along = vUv.x * _MainTex_ST.x * _Tiling.x + _MainTex_ST.z;
    vec4 texel = texture(_MainTex, vec2(0.5, vUv.y));
    float ripple = 0.88 + 0.12 * sin(6.2832 * along - uScreenAndTime.z * (20.0 + _FlashSpeed));
    float blink = 1.0 - 0.75 * smoothstep(_Frequency, _Frequency + 0.15, _FlashValue);
    float core = 1.0 - smoothstep(0.02, 0.14, abs(vUv.y - 0.5));
    vec4 color = vColor * _Color;
    fragColor = texel * Premultiplied(vec4(mix(color.rgb, vec3(1.0), 0.8 * core), color.a * ripple * blink));
}
